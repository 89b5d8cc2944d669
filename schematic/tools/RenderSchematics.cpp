// Writes each of the 18 shipped schematics to PNG files, with values and without, for
// looking at: render_schematics OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/Global.h"
#include "frontend/resources/Resources.h"
#include "platform/vcl/Fonts.h"
#include "platform/vcl/Graphics.h"
#include "schematic/Draw555.h"
#include "schematic/Stringhl.h"

namespace {

// A solved mode-1 design (1 kHz, 60 %) and the parts the applications add.
void SetPlausibleValues()
{
    C1 = 1e-7;
    C2 = 1e-8;
    C3 = 1e-6;
    C4 = 2.2e-4;
    R1 = 2885.39;
    R2 = 5770.78;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_schematics OUTPUT_FOLDER\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (!Fonts::RegisterFontFile(QUORVEL_APPFONT)) {
        std::fprintf(stderr, "cannot register %s\n", QUORVEL_APPFONT);
        return 1;
    }
    const std::string folder = argv[1];
    QDir().mkpath(QString::fromStdString(folder));

    ResetDesignState();
    ScaleFactor = 1.2;
    CurrentPage = 1;
    SetPlausibleValues();
    const std::vector<std::string> lines = ResourceLines("SHCircuits");
    if (lines.size() < 18 * 11) {
        std::fprintf(stderr, "SHCircuits has %zu lines\n", lines.size());
        return 1;
    }
    TStringHolder buffer;
    for (int block = 0; block < 18; ++block) {
        buffer.Strings().Clear();
        for (int i = 1; i <= 10; ++i)
            buffer.Strings().Add(lines[static_cast<size_t>(11 * block + i)]);
        // Design blocks take the whole page image, applications 40 pixels less.
        const TRect area = Rect(0, 0, block < 4 ? 650 : 610, 308);
        for (bool values : {false, true}) {
            TBitmap bitmap(650, 308);
            if (!DrawCircuit(&buffer, bitmap.Canvas(), area, values))
                std::fprintf(stderr, "%s: conversion error\n", lines[11 * block].c_str());
            char name[64];
            std::snprintf(name, sizeof name, "/%02d-%s%s.png", block, lines[11 * block].c_str(),
                          values ? "-values" : "");
            if (!bitmap.SaveToPng(folder + name)) {
                std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
                return 1;
            }
        }
    }
    return 0;
}
