// The main window's services on fakes, for the programs that run the real window without a desktop
// behind it: the tests' rig, the benchmarks, the snapshot tools. A 1024 x 768 screen with normal
// fonts, no other copy running, silent sound and speech, scripted dialogs, a seeded game and plot
// library, the new game's clocks fixed at 15 January 2001, a clock the caller steps for the help
// balloons and the end-of-game bars, and a private folder of the run's own.
#pragma once

#include <cstdint>

#include "app/program.h"
#include "fakes/fake_services.h"
#include "landplot/landplot_library.h"
#include "shell/private_folder.h"
#include "shell/shell_services.h"
#include "state/calendar.h"
#include "state/random_source.h"

namespace gusherton {

struct FakeShellServices {
    explicit FakeShellServices(uint64_t seed = 20010115) : Random(seed) {}

    // The services on these fakes; Quit does nothing.
    ShellServices Services() {
        ShellServices services;
        services.Settings = &Settings;
        services.Sound = &Sound;
        services.Speech = &Speech;
        services.Dialog = &Dialogs;
        services.Instance = &Instance;
        services.Screen = &Screen;
        services.Random = &Random;
        services.Plots = &Plots;
        services.Folder = &Folder;
        services.Quit = [] {};
        services.TickCount = [] { return 123456; };
        services.Now = [] { return OleDateFromCivil(2001, 1, 15) + 0.5; };
        return services;
    }
    // The program's services on these fakes, paced by Clock; with a transfer, the Internet high scores
    // go through it.
    ProgramServices ForProgram(HttpTransfer* transfer = nullptr) {
        ProgramServices services;
        services.Shell = Services();
        services.Pace = &Clock;
        services.Transfer = transfer;
        return services;
    }

    FakeSettingsStore Settings;
    FakeSoundPlayer Sound;
    FakeSpeechEngine Speech;
    FakeDialogs Dialogs;
    FakeInstanceGuard Instance;
    FakeScreenProbe Screen;
    SeededRandomSource Random;
    LandplotLibrary Plots{7};
    FakeClock Clock;
    PrivateFolder Folder;
};

}  // namespace gusherton
