// The desktop services and game sources the main window works with, as the program (main.cpp), the
// tests' rig, the benchmarks and the tools give them. Nothing here is owned.
#pragma once

#include <cstdint>
#include <functional>

namespace gusherton {

class Dialogs;
class InstanceGuard;
class PlotLibrary;
class PrivateFolder;
class RandomSource;
class ScreenProbe;
class SettingsStore;
class SoundPlayer;
class SpeechEngine;

struct ShellServices {
    SettingsStore* Settings = nullptr;
    SoundPlayer* Sound = nullptr;
    SpeechEngine* Speech = nullptr;  // null: the program runs without speech
    Dialogs* Dialog = nullptr;
    InstanceGuard* Instance = nullptr;
    ScreenProbe* Screen = nullptr;
    RandomSource* Random = nullptr;
    PlotLibrary* Plots = nullptr;
    // The folder of the files the window writes of its own accord (the county pictures), made at
    // start-up and removed at shut-down; null: the window writes none, and keeps the pictures in
    // memory only.
    PrivateFolder* Folder = nullptr;
    // Ends the program's event loops; empty: QCoreApplication::exit.
    std::function<void()> Quit;
    // The new game's clocks (tick count, local date and time as an OLE date); empty: the computer's.
    std::function<int32_t()> TickCount;
    std::function<double()> Now;
};

}  // namespace gusherton
