// Fuzz target: profile files of any content.  Reads never write outside
// their buffer and always terminate it; a written value reads back; removing
// the key takes its line away again; bytes before the first section header
// survive every rewrite.
#include "ProfileFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

char g_path[] = "/tmp/mfcfuzz-profile-XXXXXX";

const std::string& FilePath()
{
    static const std::string path = [] {
        const int fd = ::mkstemp(g_path);
        if (fd >= 0)
            ::close(fd);
        std::atexit([] { ::unlink(g_path); });
        return std::string(g_path);
    }();
    return path;
}

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void Store(const std::string& content)
{
    FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (f == nullptr)
        return;
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
}

long FileSize(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return -1;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: buffer size; the rest: the file.
    const DWORD bufSize = data[0] % 40;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    Store(content);
    const std::string& path = FilePath();

    const char* sections[] = {"info", "Info", "main", "", nullptr};
    const char* keys[] = {"SkinStyle", "a", "k", "", nullptr};
    char buf[64];
    for (const char* s : sections) {
        for (const char* k : keys) {
            std::memset(buf, 0x5A, sizeof buf);
            const DWORD n = mfc::CProfileFile::GetString(s, k, "dflt", buf, bufSize, path);
            Check(bufSize == 0 ? n == 0 : n < bufSize);
            for (DWORD i = bufSize; i < sizeof buf; ++i)
                Check(buf[i] == 0x5A);
            if (bufSize > 0 && s != nullptr && k != nullptr)
                Check(buf[n] == '\0');
            (void)mfc::CProfileFile::GetInt(s, k, 7, path);
        }
    }

    const std::size_t firstSection = content.find('[');
    const std::string head = content.substr(0, firstSection == std::string::npos ? 0 : firstSection);
    if (mfc::CProfileFile::WriteString("Info", "k", "v1", path)) {
        Check(mfc::CProfileFile::Lookup("info", "K", path).value_or("") == "v1");
        const long written = FileSize(path);
        Check(mfc::CProfileFile::WriteString("Info", "k", nullptr, path));
        Check(FileSize(path) <= written - 4);  // "k=v1" and its line break
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f != nullptr) {
            std::string after(head.size(), '\0');
            const std::size_t got = std::fread(after.data(), 1, after.size(), f);
            std::fclose(f);
            Check(got == head.size() && after == head);
        }
    }
    return 0;
}
