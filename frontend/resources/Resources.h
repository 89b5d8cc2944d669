#pragma once
// The texts compiled into the program from this folder, by file stem.
#include <string>
#include <string_view>
#include <vector>

// The lines of one resource, without line ends; empty when there is no such resource.
std::vector<std::string> ResourceLines(std::string_view name);
// Whether a resource of that name exists.
bool HasResource(std::string_view name);
