/*
 * Gives each test a fresh design state, an empty temporary program folder and a message handler
 * that records error boxes instead of showing them. SetUp() prepares these but creates no window,
 * so a test can first place files in the folder and then call Start(). TearDown() deletes the
 * window before it withdraws the handler and removes the folder.
 */
#pragma once
// A main window started in a program folder of its own, with recorded error boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/Global.h"
#include "frontend/Main.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "tests/support/QtTestSupport.h"

struct MainFixture : ::testing::Test {
    std::filesystem::path Folder;
    std::vector<std::string> Errors;
    TfmMain* Form = nullptr;

    void SetUp() override
    {
        ResetDesignState();
        // Process id and test name keep parallel runs apart.
        Folder = std::filesystem::temp_directory_path() /
                 ("quorvel-prog-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Application->SetExeName((Folder / "Quorvel").string());
        SetMessageDlgHandler([this](const TMessageDlgCall& c) {
            Errors.push_back(c.Title + ": " + c.Text);
            return 1;
        });
    }
    void TearDown() override
    {
        Close();
        SetMessageDlgHandler(nullptr);
        Screen->FontsSource = nullptr;
        Application->SetExeName("");
        std::filesystem::remove_all(Folder);
    }
    void WithFontFile()
    {
        std::filesystem::copy_file(TestSupport::AppFontPath(), Folder / "appfont.dat");
    }
    // Start-up as the program runs it: created, then shown.
    void Start()
    {
        // Created without an owner, so the fixture has to delete it in Close().
        Form = new TfmMain(nullptr);
        Form->Show();
    }
    void Close()
    {
        delete Form;
        // Makes a second Close() harmless, as TearDown() calls it again.
        Form = nullptr;
    }
    std::vector<std::string> FolderContents() const
    {
        std::vector<std::string> names;
        // The order of entries is unspecified; sort before comparing several names.
        for (const auto& e : std::filesystem::directory_iterator(Folder))
            names.push_back(e.path().filename().string());
        return names;
    }
    // A bitmap without pixels counts as white.
    static bool AllWhite(TBitmap* b)
    {
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                if (b->Canvas()->Pixel(x, y) != clWhite)
                    return false;
        return true;
    }
};
