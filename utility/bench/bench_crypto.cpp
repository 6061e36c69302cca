// Throughput of the library's MD5, DES and two-key triple DES beside
// OpenSSL's in the same run, followed by one line per algorithm with the
// ratio ours / OpenSSL (bytes per second).
#include "CEncode.h"
#include "MD5.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

// Reaches the single-DES block routines that the class keeps private.
struct CEncodeTestPeer {
    static void desEcb(const unsigned char key[8], unsigned char* data, size_t len)
    {
        CEncode::KeySchedule ks;
        CEncode::genkeys_r(key, &ks);
        for (size_t off = 0; off + 8 <= len; off += 8)
            CEncode::cipher_r(&ks, data + off, data + off, 0);
    }
};

namespace {

constexpr size_t kBufferSize = 8192;

std::vector<unsigned char> randomBuffer(size_t n)
{
    std::mt19937 rng(1);
    std::vector<unsigned char> v(n);
    for (auto& c : v)
        c = static_cast<unsigned char>(rng());
    return v;
}

const unsigned char kKey24[24] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe, 0xdc, 0xba, 0x98,
                                  0x76, 0x54, 0x32, 0x10, 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};

void BM_MD5_Ours(benchmark::State& state)
{
    auto data = randomBuffer(kBufferSize);
    unsigned char digest[16];
    for (auto _ : state) {
        MD5::ToMD5(digest, data.data(), static_cast<unsigned int>(data.size()));
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}

void BM_MD5_OpenSSL(benchmark::State& state)
{
    auto data = randomBuffer(kBufferSize);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    for (auto _ : state) {
        EVP_Digest(data.data(), data.size(), digest, &len, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}

void BM_DES_Ours(benchmark::State& state)
{
    auto data = randomBuffer(kBufferSize);
    for (auto _ : state) {
        CEncodeTestPeer::desEcb(kKey24, data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}

void BM_3DES_Ours(benchmark::State& state)
{
    auto data = randomBuffer(kBufferSize);
    for (auto _ : state) {
        CEncode::rmt_encode(reinterpret_cast<const char*>(kKey24), reinterpret_cast<char*>(data.data()),
                            int(data.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}

// ECB through EVP with a context set up once; cipherName is fetched, so the
// legacy provider's DES works when that provider is loaded.
void runEvp(benchmark::State& state, const char* cipherName, const unsigned char* key)
{
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, cipherName, nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!cipher || !ctx || EVP_EncryptInit_ex(ctx, cipher, nullptr, key, nullptr) != 1) {
        state.SkipWithError("cipher not available");
        EVP_CIPHER_CTX_free(ctx);
        EVP_CIPHER_free(cipher);
        return;
    }
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    auto data = randomBuffer(kBufferSize);
    std::vector<unsigned char> out(kBufferSize + 16);
    int n = 0;
    for (auto _ : state) {
        EVP_EncryptUpdate(ctx, out.data(), &n, data.data(), int(data.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
}

void BM_DES_OpenSSL(benchmark::State& state) { runEvp(state, "DES-ECB", kKey24); }
void BM_3DES_OpenSSL(benchmark::State& state) { runEvp(state, "DES-EDE3-ECB", kKey24); }

BENCHMARK(BM_MD5_Ours);
BENCHMARK(BM_MD5_OpenSSL);
BENCHMARK(BM_DES_Ours);
BENCHMARK(BM_DES_OpenSSL);
BENCHMARK(BM_3DES_Ours);
BENCHMARK(BM_3DES_OpenSSL);

}  // namespace

int main(int argc, char** argv)
{
    // Single DES lives in OpenSSL's legacy provider; loading any provider
    // explicitly means the default one must be loaded explicitly too.
    OSSL_PROVIDER_load(nullptr, "default");
    if (!OSSL_PROVIDER_load(nullptr, "legacy"))
        std::fprintf(stderr, "OpenSSL legacy provider not available: no single-DES reference\n");

    RatioReporter reporter;
    if (!RunRatioBenchmarks(reporter, argc, argv, 5))
        return 1;

    // Speed ours / OpenSSL's: OpenSSL's time over ours for the same bytes.
    struct Target {
        const char* name;
        double minimum;
    } const targets[] = {{"MD5", 0.6}, {"DES", 0.5}, {"3DES", 0.5}};
    for (const Target& t : targets) {
        const std::string what = std::string(t.name) + " speed ours / OpenSSL";
        if (!PrintRatio(reporter, what.c_str(), std::string("BM_") + t.name + "_OpenSSL",
                        std::string("BM_") + t.name + "_Ours", t.minimum, RatioGoal::AtLeast) &&
            reporter.times.count(std::string("BM_") + t.name + "_OpenSSL") == 0)
            std::printf("%s: not measured\n", what.c_str());
    }
    benchsupport::PrintLogWriteCost();
    return 0;
}
