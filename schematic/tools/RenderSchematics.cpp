// Writes each of the 18 shipped schematics to PNG files, with values and without, for
// looking at: render_schematics OUTPUT_FOLDER
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/vcl/Graphics.h"
#include "schematic/Draw555.h"
#include "schematic/Stringhl.h"
#include "schematic/tools/SampleDesign.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_schematics OUTPUT_FOLDER\n");
        return 2;
    }
    // Qt picks its platform plugin while the application object is built, so the default must be
    // in the environment before that; a platform the user has already chosen is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (!SampleDesign::RegisterAppFont())
        return 1;
    const std::string folder = argv[1];
    std::error_code failed;
    // The error is not tested here: a folder that cannot be made shows up below as a failed PNG
    // write, which ends the run with 1.
    std::filesystem::create_directories(folder, failed);

    SampleDesign::Set();
    TStringHolder buffer;
    for (int block = 0; block < 18; ++block) {
        const std::string blockName = SampleDesign::LoadBlock(buffer, block);
        for (bool values : {false, true}) {
            TBitmap bitmap(650, 308);
            // A conversion error is only reported: the image is still written as far as it was
            // drawn, and the exit status does not change.
            if (!DrawCircuit(&buffer, bitmap.Canvas(), SampleDesign::BlockArea(block), values))
                std::fprintf(stderr, "%s: conversion error\n", blockName.c_str());
            char name[64];
            std::snprintf(name, sizeof name, "/%02d-%s%s.png", block, blockName.c_str(),
                          values ? "-values" : "");
            if (!bitmap.SaveToPng(folder + name)) {
                std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
                return 1;
            }
        }
    }
    return 0;
}
