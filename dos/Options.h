#pragma once
// The options menu and its pages.
void ShowUserOptions();
