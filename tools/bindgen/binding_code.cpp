/*
 * Writes the C++ header and source of a level class from a derived binding. The header declares
 * the pointers and vectors; the source lists member pointers to them in constant tables, which
 * registerElements hands to bindElements. The text depends on the arguments alone, so equal
 * bindings give equal files.
 */
#include "bindgen/binding_code.h"

#include <sstream>

namespace tambrel {
namespace {

const char* pointerType(bool animated) {
    return animated ? "AnimatedElement*" : "Element*";
}

std::string notice(const std::string& className) {
    return "// Generated from content/bindings/" + className + ".txt. Edit that list, not this file.\n";
}

void writeFieldTable(std::ostream& out, const Binding& binding, const std::string& className) {
    out << "    static constexpr BoundField FIELDS[] = {\n";
    for (const auto& field : binding.fields) {
        // The path needs no escapes, as the list parser admits no quote, backslash or control
        // character. The MEMBERS tables refer to these rows by index, so their order must be that
        // of the fields.
        out << "        {\"" << field.path << "\", &" << className << "::" << field.name << "},\n";
    }
    out << "    };\n";
}

void writeArrayTables(std::ostream& out, const Binding& binding, const std::string& className) {
    for (std::size_t i = 0; i < binding.arrays.size(); ++i) {
        out << "    static constexpr int MEMBERS_" << i << "[] = {";
        for (std::size_t member : binding.arrays[i].members) out << member << ',';
        out << "};\n";
    }
    // A std::array may be empty, unlike a built-in one, so a binding without arrays still
    // compiles.
    out << "    static constexpr std::array<BoundArray, " << binding.arrays.size() << "> ARRAYS{\n";
    for (std::size_t i = 0; i < binding.arrays.size(); ++i) {
        // The type is spelled out because bare braces around the first row would be taken for the
        // array inside std::array.
        out << "        BoundArray{&" << className << "::" << binding.arrays[i].name << ", MEMBERS_" << i
            << "},\n";
    }
    out << "    };\n";
}

}  // namespace

std::string bindingHeader(const Binding& binding, const std::string& className) {
    std::ostringstream out;
    out << notice(className) << "#pragma once\n\n#include \"level/level.h\"\n\nnamespace tambrel {\n\n"
        << "class " << className << " : public Level {\npublic:\n"
        << "    " << className << "();\n"
        << "    void registerElements() override;\n\nprotected:\n";
    for (const auto& field : binding.fields) {
        out << "    " << pointerType(field.animated) << ' ' << field.name << " = nullptr;\n";
    }
    out << '\n';
    for (const auto& array : binding.arrays) {
        out << "    std::vector<" << pointerType(array.animated) << "> " << array.name << ";\n";
    }
    out << "};\n\n}  // namespace tambrel\n";
    return out.str();
}

std::string bindingSource(const Binding& binding, const std::string& className) {
    std::ostringstream out;
    out << notice(className) << "#include \"bindings/" << className << ".h\"\n\n"
        << "#include \"level/binding_table.h\"\n\nnamespace tambrel {\n\n"
        << className << "::" << className << "() = default;\n\n"
        << "void " << className << "::registerElements() {\n";
    // The tables are local to the member function, where the protected fields can be named.
    writeFieldTable(out, binding, className);
    writeArrayTables(out, binding, className);
    out << "    bindElements(*this, FIELDS, ARRAYS);\n}\n\n}  // namespace tambrel\n";
    return out.str();
}

}  // namespace tambrel
