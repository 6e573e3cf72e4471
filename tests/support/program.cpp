/*
 * Runs a program inside a job object, so that it and whatever it starts can be counted, awaited
 * and ended together. The constructor puts the suspended process into the job before it executes
 * anything; the waits then watch its windows, its process handle and the job's accounts, and the
 * destructor ends the job. Calls and waits that fail go through `require`, which turns them into
 * exceptions.
 */
#include "tests/support/program.h"

#include "tests/support/eventually.h"

#include <climits>
#include <stdexcept>

namespace {

constexpr ULONGLONG kPatienceMilliseconds = 60'000;

void require(bool holds, const char* complaint)
{
    if (!holds)
        throw std::runtime_error{complaint};
}

} // namespace

RunningProgram::RunningProgram(const std::wstring& path, const std::wstring& arguments, const wchar_t* folder)
{
    // CreateProcessW may write to the command line, so it gets a mutable string. The quotes keep a
    // path with spaces in one piece.
    std::wstring commandLine = L'"' + path + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    // Suspended, so that it starts nothing before it is in the job.
    require(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, folder,
                           &startup, &started),
            "cannot start the program");
    m_Process = UniqueHandle{started.hProcess};
    const UniqueHandle thread{started.hThread};
    if (!AssignProcessToJobObject(m_Job.get(), m_Process.get())) {
        // Outside the job nothing else would end the suspended process: the destructor does not
        // run when the constructor throws.
        TerminateProcess(m_Process.get(), UINT_MAX);
        throw std::runtime_error{"cannot put the program in a job"};
    }
    ResumeThread(thread.get());
}

RunningProgram::~RunningProgram()
{
    TerminateJobObject(m_Job.get(), UINT_MAX);
    WaitForSingleObject(m_Process.get(), kPatienceMilliseconds);
}

HWND RunningProgram::awaitWindow(const wchar_t* caption) const
{
    HWND window = nullptr;
    const auto find = [&] {
        // Each search goes on behind the last match, which passes over windows of other processes
        // with the same caption.
        while ((window = FindWindowExW(nullptr, window, nullptr, caption))) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == GetProcessId(m_Process.get()) && IsWindowVisible(window))
                return true;
        }
        return false;
    };
    require(eventually(find), "the program does not show the window");
    return window;
}

int RunningProgram::awaitExit() const
{
    require(WaitForSingleObject(m_Process.get(), kPatienceMilliseconds) == WAIT_OBJECT_0, "the program does not end");
    // Children may outlive the program, so its own exit is not enough.
    require(eventually([&] { return accounts().ActiveProcesses == 0; }), "what the program started does not end");
    DWORD exitCode = 0;
    GetExitCodeProcess(m_Process.get(), &exitCode);
    return static_cast<int>(exitCode);
}

int RunningProgram::processesStarted() const
{
    // The job also counts the program itself.
    return static_cast<int>(accounts().TotalProcesses) - 1;
}

JOBOBJECT_BASIC_ACCOUNTING_INFORMATION RunningProgram::accounts() const
{
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounts;
    require(QueryInformationJobObject(m_Job.get(), JobObjectBasicAccountingInformation, &accounts, sizeof accounts,
                                      nullptr),
            "cannot ask the program's job");
    return accounts;
}
