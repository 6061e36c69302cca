// The protected proxy password: round trips, the per-user key file and its
// checks, and clear-text values written by hand.
#include "ProxyPasswordVault.h"

#include "UiTestSupport.h"

#include <sys/stat.h>

namespace {

// Each test points the vault at a key file inside its own scratch folder and clears the path again
// in TearDown.
class ProxyPasswordVault : public ::testing::Test {
protected:
    void SetUp() override { CProxyPasswordVault::SetKeyFilePath(KeyPath()); }
    void TearDown() override { CProxyPasswordVault::SetKeyFilePath(""); }
    std::string KeyPath() const { return folder / "cfg/Quorin/proxy.key"; }
    // Returns the permission bits, including setuid, setgid and sticky, or 0 when stat fails. A
    // missing path therefore fails the mode checks.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

    uitest::ScratchAppFolder folder;
};

// Empty, non-ASCII and long passwords all round-trip. The key file that results is 32 bytes with
// mode 0600, inside a folder with mode 0700.
TEST_F(ProxyPasswordVault, RoundTripsThroughAPrivateKeyFile)
{
    for (const std::string& password : {std::string("s3cret!"), std::string(), std::string("密码 with blanks "),
                                       std::string(300, 'p')}) {
        const auto stored = CProxyPasswordVault::Protect(password);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(CProxyPasswordVault::IsProtectedForm(*stored));
        // An empty password is found in any string, so the clear-text check is skipped for it.
        if (!password.empty()) {
            EXPECT_EQ(stored->find(password), std::string::npos);
        }
        EXPECT_EQ(CProxyPasswordVault::Reveal(*stored), password);
    }
    EXPECT_EQ(ModeOf(KeyPath()), 0600u);
    EXPECT_EQ(ModeOf(folder / "cfg/Quorin"), 0700u);
    EXPECT_EQ(std::filesystem::file_size(KeyPath()), 32u);
    // A fresh nonce every time.
    EXPECT_NE(CProxyPasswordVault::Protect("same"), CProxyPasswordVault::Protect("same"));
}

// Reveal returns a value that is not in the protected form unchanged. This includes "QPP1" without
// a colon and the lower-case "qpp1:", so a password typed by hand into the file still works.
TEST_F(ProxyPasswordVault, ClearTextIsTakenAsThePassword)
{
    for (const char* value : {"plain", "0", "", "QPP1", "qpp1:abc"})
        EXPECT_EQ(CProxyPasswordVault::Reveal(value), std::string(value)) << value;
}

// A protected value that cannot be opened gives an empty password, never the stored text. This
// holds for a changed character, a cut end, an empty or undecodable body, and a different key.
TEST_F(ProxyPasswordVault, ValuesItCannotOpenGiveNoPassword)
{
    const std::string stored = *CProxyPasswordVault::Protect("s3cret!");
    std::string changed = stored;
    // Swapping between 'A' and 'B' changes this character whatever it was before.
    changed[changed.size() - 3] = changed[changed.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_EQ(CProxyPasswordVault::Reveal(changed), "");
    EXPECT_EQ(CProxyPasswordVault::Reveal(stored.substr(0, stored.size() - 4)), "");
    EXPECT_EQ(CProxyPasswordVault::Reveal("QPP1:"), "");
    EXPECT_EQ(CProxyPasswordVault::Reveal("QPP1:!!!!"), "");

    // Another user's key (here: another key file) cannot open it.
    CProxyPasswordVault::SetKeyFilePath(folder / "other/proxy.key");
    EXPECT_EQ(CProxyPasswordVault::Reveal(stored), "");
}

// A key file that others can read is refused by both Protect and Reveal and left as it was. After
// its mode is private again, a key of the wrong size is refused too.
TEST_F(ProxyPasswordVault, RefusesAKeyFileOthersCanRead)
{
    ASSERT_TRUE(CProxyPasswordVault::Protect("x").has_value());
    const std::string stored = *CProxyPasswordVault::Protect("s3cret!");
    const std::string before = folder.Read("cfg/Quorin/proxy.key");
    ASSERT_EQ(::chmod(KeyPath().c_str(), 0644), 0);
    EXPECT_FALSE(CProxyPasswordVault::Protect("y").has_value());
    EXPECT_EQ(CProxyPasswordVault::Reveal(stored), "");
    EXPECT_EQ(folder.Read("cfg/Quorin/proxy.key"), before);   // left as it was

    // A key file of the wrong size is refused too.
    ASSERT_EQ(::chmod(KeyPath().c_str(), 0600), 0);
    folder.Write("cfg/Quorin/proxy.key", "short");
    // The mode is set once more after the write, so the size is the only thing that differs from a
    // usable key.
    ASSERT_EQ(::chmod(KeyPath().c_str(), 0600), 0);
    EXPECT_FALSE(CProxyPasswordVault::Protect("y").has_value());
}

// A symbolic link in the key's place is refused even though it points at a private 32-byte file.
TEST_F(ProxyPasswordVault, RefusesASymbolicLink)
{
    folder.Write("real.key", std::string(32, 'k'));
    ASSERT_EQ(::chmod((folder / "real.key").c_str(), 0600), 0);
    std::filesystem::create_directories(folder / "cfg/Quorin");
    std::filesystem::create_symlink(folder / "real.key", KeyPath());
    EXPECT_FALSE(CProxyPasswordVault::Protect("y").has_value());
}

// The key path follows XDG_CONFIG_HOME only when that value is absolute; a relative value falls
// back to $HOME/.config.
TEST(ProxyPasswordVaultPath, UsesTheUsersConfigurationFolder)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = oldXdg != nullptr ? oldXdg : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
    EXPECT_EQ(CProxyPasswordVault::KeyFilePath(), "/somewhere/cfg/Quorin/proxy.key");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    EXPECT_EQ(CProxyPasswordVault::KeyFilePath(), std::string(home != nullptr ? home : "") + "/.config/Quorin/proxy.key");
    // The old value of the variable, or its absence, is restored so that later tests see the same
    // environment.
    if (oldXdg != nullptr)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
