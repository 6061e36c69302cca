/*
 * Implements CBasicServices for a POSIX system. MessageBox writes its text to stderr. ShellOpen
 * and StartProcess resolve a program and pass it to SpawnDetached. SpawnDetached double-forks so
 * the launched program does not stay our child, and it learns whether exec failed through a
 * close-on-exec pipe. GBK text is converted to UTF-8, or to a local path through ToLocalPath,
 * before it reaches the OS. The clock methods read the standard clocks, while timers, screen
 * geometry, cursor position and modal interception return fixed values.
 */
#include "BasicServices.h"

#include "AppFolder.h"
#include "GbkText.h"
#include "LocalPath.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mfc {

int CBasicServices::MessageBox(const char* text, const char* caption, UINT type)
{
    // A null caption or text prints as empty. The answer comes from DefaultMessageBoxAnswer for
    // the button type and is returned without waiting for any input.
    std::fprintf(stderr, "[%s] %s\n", GbkToUtf8(caption != nullptr ? caption : "").c_str(),
                 GbkToUtf8(text != nullptr ? text : "").c_str());
    return DefaultMessageBoxAnswer(type);
}

namespace {

bool IsAddress(const std::string& target)
{
    static const char* const schemes[] = {"http:", "https:", "mailto:", "file:", "ftp:"};
    for (const char* s : schemes)
        if (target.size() >= std::strlen(s) && strncasecmp(target.c_str(), s, std::strlen(s)) == 0)
            return true;
    return false;
}

bool IsExecutable(const std::string& path)
{
    struct stat st {};
    // The path must be a regular file, so a directory with its search bit set is not taken for a
    // program, and access must grant execute permission.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string FindInPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return {};
    std::string list(path);
    std::size_t start = 0;
    // The test is <= rather than < so that a trailing colon still gives one last empty entry. With
    // PATH "/bin:" (size 5), "/bin/name" is tried first, then start is 5, end is 5 and "./name" is
    // tried, then start becomes 6 and the loop ends.
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        // An empty entry means the working folder.
        const std::string candidate =
            (end > start ? list.substr(start, end - start) : std::string(1, '.')) + "/" + name;
        if (IsExecutable(candidate))
            return candidate;
        start = end + 1;
    }
    return {};
}

} // namespace

bool CBasicServices::ShellOpen(const std::string& target)
{
    if (target.empty())
        return false;
    // Addresses are only re-encoded to UTF-8, while every other target goes through ToLocalPath.
    const std::string local = IsAddress(target) ? GbkToUtf8(target) : ToLocalPath(target);
    // Opening fails with false when no executable xdg-open is found on PATH.
    const std::string opener = FindInPath("xdg-open");
    if (opener.empty())
        return false;
    return SpawnDetached(opener, {local});
}

bool CBasicServices::StartProcess(const std::string& program, const std::vector<std::string>& args)
{
    if (program.empty())
        return false;
    std::string local = ToLocalPath(program);
    // A name without a slash is looked for first in the application folder and then on PATH, and
    // false is returned if neither has it. A name with a slash is used as given.
    if (local.find('/') == std::string::npos) {
        const std::string inAppFolder = ToLocalPath(GetAppFolder().Str() + program);
        local = IsExecutable(inAppFolder) ? inAppFolder : FindInPath(local);
        if (local.empty())
            return false;
    }
    // Each argument is converted from GBK to UTF-8, while the program path was already converted
    // by ToLocalPath.
    std::vector<std::string> utf8Args;
    utf8Args.reserve(args.size());
    for (const auto& a : args)
        utf8Args.push_back(GbkToUtf8(a));
    return SpawnDetached(local, utf8Args);
}

bool CBasicServices::SpawnDetached(const std::string& localProgram, const std::vector<std::string>& args)
{
    // Everything the children need is prepared before fork: between fork and
    // exec only async-signal-safe calls are made.
    std::vector<char*> argv;
    // argv points into localProgram and args, which stay alive until execv. The const_cast is
    // there only because execv takes char* pointers.
    argv.push_back(const_cast<char*>(localProgram.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2];
    // With O_CLOEXEC the grandchild's write end closes at a successful exec, so the parent's read
    // sees end of file and no data.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child forks the program and exits at once, so the
        // program is adopted by init and never stays a zombie of ours.
        ::close(pipeFds[0]);
        const pid_t grandchild = ::fork();
        if (grandchild < 0) {
            // If the second fork fails, its errno goes through the pipe so that the parent returns
            // false.
            const int err = errno;
            (void)!::write(pipeFds[1], &err, sizeof err);
            ::_exit(1);
        }
        // setsid puts the program in a new session, apart from our terminal and process group.
        if (grandchild == 0) {
            ::setsid();
            ::execv(argv[0], argv.data());
            // This line is reached only when execv failed. errno is sent to the parent, and _exit
            // skips our atexit handlers and stdio flushing in the copied process.
            const int err = errno;
            (void)!::write(pipeFds[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int status = 0;
    // The intermediate child is reaped, retrying when a signal interrupts the wait. After it has
    // exited, only the grandchild can still hold a write end.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without data when exec succeeded (close-on-exec).
    int err = 0;
    ssize_t n;
    // The read blocks until an errno arrives or every write end has closed. A result of 0 means
    // exec succeeded, while a positive count or a failed read gives false.
    while ((n = ::read(pipeFds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(pipeFds[0]);
    return n == 0;
}

void CBasicServices::ExitProcess(int code)
{
    std::exit(code);
}

std::chrono::system_clock::time_point CBasicServices::Now()
{
    return std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point CBasicServices::Monotonic()
{
    return std::chrono::steady_clock::now();
}

// Timers do nothing here. The callback is dropped and is never called, and the id is 0.
CServices::TimerId CBasicServices::StartTimer(std::chrono::milliseconds, std::function<void()>)
{
    return 0;
}

void CBasicServices::StopTimer(TimerId) {}

SIZE CBasicServices::ScreenSize()
{
    // The screen size and work area are fixed values, and the work area leaves 40 pixels at the
    // bottom (768 - 728).
    return SIZE{1024, 768};
}

RECT CBasicServices::WorkArea()
{
    return RECT{0, 0, 1024, 728};
}

POINT CBasicServices::CursorPos()
{
    return POINT{0, 0};
}

std::optional<INT_PTR> CBasicServices::InterceptModal(const ModalInfo&)
{
    // nullopt means the modal is not intercepted.
    return std::nullopt;
}

} // namespace mfc
