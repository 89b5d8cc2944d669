// The program entry: the main window, then the message loop until it closes.
#include <QApplication>

#include <csignal>

#include "frontend/Main.h"

int main(int argc, char** argv)
{
    int signal = 0;
    {
        QApplication app(argc, argv);
        Application->CloseOnTerminationSignals();
        Application->Initialize();
        Application->CreateForm(fmMain);
        if (!Application->TerminationSignal())
            Application->Run();
        Application->DestroyForms();
        signal = Application->TerminationSignal();
    }
    // Ended by a signal: after the clean-up, end as that signal ends a program.
    if (signal) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return 0;
}
