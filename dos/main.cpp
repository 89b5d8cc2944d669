// Ambrith: the program in the machine's window.
#include "dos/Program.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"

int main(int argc, char** argv)
{
    // Where no window can be opened, the program reports the missing driver and ends with 0.
    TMachineApplication application(argc, argv, RtReportNoDriver);
    StartMachineWindow();
    int code = 0;
    try {
        code = ProgramMain();
    } catch (const TMachineClosed&) {
        code = 0;  // the window was closed: the run ends as after QUIT
    }
    StopMachineWindow();
    return code;
}
