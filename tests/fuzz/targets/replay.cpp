/*
 * Feeds the stored inputs of one folder to a fuzz target and counts them. A missing folder counts
 * as 0, and the first exception ends the run, rethrown with the file's path.
 */
#include "engine/core/files.h"
#include "fuzz/targets.h"

namespace tambrel::fuzz {

int replay(const Target& target, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path inputs = fs::path(INPUT_DIR) / folder;
    if (!fs::exists(inputs)) return 0;

    int count = 0;
    for (const fs::path& file : fs::directory_iterator(inputs)) {
        try {
            target(Files::read(file).value());
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ": " + error.what());
        }
        ++count;
    }
    return count;
}

}  // namespace tambrel::fuzz
