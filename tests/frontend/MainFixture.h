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
    std::filesystem::path folder;
    std::vector<std::string> errors;
    TfmMain* form = nullptr;

    void SetUp() override
    {
        ResetDesignState();
        folder = std::filesystem::temp_directory_path() /
                 ("quorvel-prog-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application->SetExeName((folder / "Quorvel").string());
        SetMessageDlgHandler([this](const TMessageDlgCall& c) {
            errors.push_back(c.Title + ": " + c.Text);
            return 1;
        });
    }
    void TearDown() override
    {
        Close();
        SetMessageDlgHandler(nullptr);
        Screen->FontsSource = nullptr;
        Application->SetExeName("");
        std::filesystem::remove_all(folder);
    }
    void WithFontFile()
    {
        std::filesystem::copy_file(TestSupport::AppFontPath(), folder / "appfont.dat");
    }
    // Start-up as the program runs it: created, then shown.
    void Start()
    {
        form = new TfmMain(nullptr);
        form->Show();
    }
    void Close()
    {
        delete form;
        form = nullptr;
    }
    std::vector<std::string> FolderContents() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        return names;
    }
    static bool AllWhite(TBitmap* b)
    {
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                if (b->Canvas()->Pixel(x, y) != clWhite)
                    return false;
        return true;
    }
};
