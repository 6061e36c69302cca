// Fuzz target: profile text of any content, read and edited in memory.
// Reads never write outside their buffer and always terminate it; a written
// value reads back; removing the key takes its line away again; bytes before
// the first section header survive every edit.
#include "FuzzCheck.h"
#include "ProfileFile.h"

#include <cstdint>
#include <cstring>
#include <string>

using quorin_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using mfc::CProfileFile;
    if (size < 2)
        return 0;
    // First byte: buffer size; the rest: the file.
    const DWORD bufSize = data[0] % 40;
    std::string content(reinterpret_cast<const char*>(data + 1), size - 1);

    const char* sections[] = {"info", "Info", "main", "", nullptr};
    const char* keys[] = {"SkinStyle", "a", "k", "", nullptr};
    char buf[64];
    for (const char* s : sections) {
        for (const char* k : keys) {
            std::memset(buf, 0x5A, sizeof buf);
            const DWORD n = CProfileFile::GetStringText(content, s, k, "dflt", buf, bufSize);
            Check(bufSize == 0 ? n == 0 : n < bufSize);
            for (DWORD i = bufSize; i < sizeof buf; ++i)
                Check(buf[i] == 0x5A);
            if (bufSize > 0 && s != nullptr && k != nullptr)
                Check(buf[n] == '\0');
            (void)CProfileFile::GetIntText(content, s, k, 7);
        }
    }

    const std::size_t firstSection = content.find('[');
    const std::string head = content.substr(0, firstSection == std::string::npos ? 0 : firstSection);
    Check(CProfileFile::EditText(content, "Info", "k", "v1") == CProfileFile::Edit::Changed);
    Check(CProfileFile::LookupText(content, "info", "K").value_or("") == "v1");
    const std::size_t written = content.size();
    Check(CProfileFile::EditText(content, "Info", "k", nullptr) == CProfileFile::Edit::Changed);
    Check(content.size() <= written - 4);  // "k=v1" and its line break
    Check(content.compare(0, head.size(), head) == 0);
    return 0;
}
