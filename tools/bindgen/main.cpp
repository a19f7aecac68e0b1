/*
 * Generates the header and source of one class from its binding list, whose file name without the
 * extension names the class. A fault in the list throws before any output is touched, and main
 * reports it.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "bindgen/binding_code.h"

namespace {

/// Leaves an unchanged file alone, so that a rebuilt generator does not rebuild every level.
void update(const std::filesystem::path& file, const std::string& text) {
    std::ostringstream old;
    // A missing file leaves old empty, which differs from the generated text.
    old << std::ifstream(file).rdbuf();
    if (old.str() == text) return;
    // Flushing brings a failed write to light here; the destructor of the stream would hide it.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
}

void generate(const std::filesystem::path& list, const std::filesystem::path& folder) {
    using namespace tambrel;
    const std::string className = list.stem();
    const Binding binding = deriveBinding(readBindingList(list), list);
    std::filesystem::create_directories(folder);
    update(folder / (className + ".h"), bindingHeader(binding, className));
    update(folder / (className + ".cpp"), bindingSource(binding, className));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: tambrel-bindgen <Class>.txt <folder for Class.h and Class.cpp>\n";
        return 2;
    }
    try {
        generate(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
