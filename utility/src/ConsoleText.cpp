/*
 * Prints formatted text to a console whose character set may differ from the GBK-family bytes the
 * program writes. ConsoleCodeset prefers a codeset set by SetConsoleCodeset and otherwise falls
 * back to the user's locale, read once. ConsoleText converts from GB18030 to that codeset with
 * iconv, and the two printf helpers format, convert and flush.
 */
#include "ConsoleText.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <vector>

namespace {

bool IsGbkFamily(const char* codeset)
{
    return strcasecmp(codeset, "GBK") == 0 || strcasecmp(codeset, "GB18030") == 0 ||
           strcasecmp(codeset, "CP936") == 0;
}

std::string Format(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // A first pass on a copy of args measures the length. The second pass needs the original,
    // because a va_list cannot be used twice.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

} // namespace

namespace {

std::mutex g_codesetMutex;
std::string g_chosenCodeset;

std::string LocaleCodeset()
{
    static std::string codeset;
    static std::once_flag once;
    // The user's LC_CTYPE is read once without changing the process locale. Later calls return the
    // cached name.
    std::call_once(once, [] {
        locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
        if (user == static_cast<locale_t>(0)) {
            codeset = "ANSI_X3.4-1968";
            return;
        }
        codeset = nl_langinfo_l(CODESET, user);
        freelocale(user);
    });
    return codeset;
}

} // namespace

std::string ConsoleCodeset()
{
    {
        std::lock_guard lock(g_codesetMutex);
        // An empty chosen codeset means none was set, so the locale's codeset is used.
        if (!g_chosenCodeset.empty())
            return g_chosenCodeset;
    }
    return LocaleCodeset();
}

void SetConsoleCodeset(const std::string& codeset)
{
    std::lock_guard lock(g_codesetMutex);
    g_chosenCodeset = codeset;
}

std::string ConsoleText(const std::string& gbk)
{
    return ConsoleText(gbk, ConsoleCodeset().c_str());
}

std::string ConsoleText(const std::string& gbk, const char* codeset)
{
    bool ascii = true;
    for (unsigned char c : gbk)
        ascii = ascii && c < 0x80;
    // Pure ASCII reads the same in every supported codeset, and GBK-family targets need no
    // conversion, so both return the input unchanged.
    if (ascii || codeset == nullptr || IsGbkFamily(codeset))
        return gbk;
    const std::string target = std::string(codeset) + "//TRANSLIT";
    iconv_t cd = iconv_open(target.c_str(), "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return gbk;
    std::string out;
    // Four output bytes per input byte plus slack is the chunk size. When it still fills, E2BIG
    // loops to convert the rest into a fresh chunk.
    std::vector<char> chunk(4 * gbk.size() + 16);
    char* in = const_cast<char*>(gbk.data());
    std::size_t inLeft = gbk.size();
    while (inLeft > 0) {
        char* dst = chunk.data();
        std::size_t dstLeft = chunk.size();
        const std::size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(chunk.data(), chunk.size() - dstLeft);
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // A byte that starts no GBK character (or a cut one at the end).
            out.push_back('?');
            ++in;
            --inLeft;
        }
    }
    char* dst = chunk.data();
    std::size_t dstLeft = chunk.size();
    // Flushing with null input writes any pending shift sequence before the converter is closed.
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(chunk.data(), chunk.size() - dstLeft);
    iconv_close(cd);
    return out;
}

void ConsolePrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = ConsoleText(Format(format, args));
    va_end(args);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void ConsoleFPrintf(std::FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = ConsoleText(Format(format, args));
    va_end(args);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}
