// Runs a fuzz target over files and folders of inputs, one call per file, as
// an ordinary program: the regression test of every seed and reproducer. An
// input that costs more processor time than any should fails the run, so a
// reproducer of a slowness finding fails when the slowness comes back.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
// The fuzz runs stop at one second; this build is slower and its machine may
// be busy, but no input of a mended finding comes near this.
constexpr double kMaxSeconds = 20;
} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (fs::exists(p)) {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    int slow = 0;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s\n", f.string().c_str());
        std::fflush(stdout);
        const std::clock_t start = std::clock();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        std::printf("  %.2f s\n", seconds);
        if (seconds > kMaxSeconds) {
            std::printf("slow input: %.1f s of processor time, more than %.0f\n", seconds, kMaxSeconds);
            ++slow;
        }
    }
    std::printf("replayed %zu inputs\n", files.size());
    return files.empty() || slow ? 1 : 0;
}
