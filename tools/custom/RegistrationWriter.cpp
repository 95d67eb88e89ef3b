/*
 * Builds the text of a generated header and source that declare and define one registration
 * function. Header and Source both take the function's name from FunctionName, so the two agree as
 * long as the caller passes both the same assembly and suffix. The generated function loads the
 * assembly, returns early if its classes are already there, and otherwise adds each class with its
 * bases and static functions.
 */
#include "tools/interface/RegistrationWriter.h"

#include "tools/interface/TableWriter.h"

namespace Kiro::Tools {

std::string RegistrationWriter::FunctionName(const std::string& assembly, const std::string& suffix) {
    return "Register" + assembly + suffix;
}

std::string RegistrationWriter::Header(const std::string& assembly, const std::string& suffix) {
    CodeText out;
    out.Raw(TableWriter::Banner("the definitions of " + assembly));
    out.Line("#pragma once");
    out.Blank();
    out.Line("#include \"base/interface/AssemblyRegistry.h\"");
    out.Blank();
    out.Line("namespace Kiro::Generated {");
    out.Blank();
    out.Line("// Loads the assembly \"", assembly, "\" once and adds these generated classes to it.");
    out.Line("// Calling it again adds nothing.");
    out.Line("void ", FunctionName(assembly, suffix), "(::Kiro::KiroSystem::AssemblyRegistry& registry);");
    out.Blank();
    out.Line("}  // namespace Kiro::Generated");
    return out.Str();
}

std::string RegistrationWriter::Source(const std::string& assembly, const std::string& suffix,
                                       const std::vector<RegisteredClass>& classes,
                                       const std::vector<std::string>& includes) {
    CodeText out;
    out.Raw(TableWriter::Banner("the definitions of " + assembly));
    for (const std::string& inc : includes) out.Line("#include \"", inc, "\"");
    out.Blank();
    out.Line("namespace Kiro::Generated {");
    out.Blank();
    out.Line("void ", FunctionName(assembly, suffix), "(::Kiro::KiroSystem::AssemblyRegistry& registry) {");
    out.Indent();
    out.Line("::Kiro::KiroSystem::LoadedAssembly& assembly = registry.LoadOnce(",
             CodeText::StringLiteral(assembly), ");");
    // Without a class there is nothing to look up or add, and the cast keeps the generated
    // reference from being an unused variable.
    if (classes.empty()) {
        out.Line("static_cast<void>(assembly);");
    } else {
        // The first class stands for the whole list: the function adds them all in one go, so
        // finding the first means an earlier call has run.
        out.Line("if (assembly.FindType(", CodeText::StringLiteral(classes.front().FullName),
                 ") != nullptr) return;");
    }
    for (const RegisteredClass& c : classes) {
        // Each class gets a block of its own, so that the names Class and type can be declared
        // again for the next one.
        out.Line("{");
        out.Indent();
        out.Line("using Class = ", c.CppType, ";");
        out.Line("::Kiro::KiroSystem::TypeInfo& type = assembly.AddType<Class>(",
                 CodeText::StringLiteral(c.FullName), ");");
        for (const std::string& base : c.Bases)
            out.Line("type.AddBase(", CodeText::StringLiteral(base), ");");
        for (const std::string& fn : c.Functions)
            out.Line("type.AddStaticFunc(", CodeText::StringLiteral(fn), ", &Class::", fn, ");");
        out.Outdent();
        out.Line("}");
    }
    out.Outdent();
    out.Line("}");
    out.Blank();
    out.Line("}  // namespace Kiro::Generated");
    return out.Str();
}

}  // namespace Kiro::Tools
