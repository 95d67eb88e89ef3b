// kiro_codegen: writes the generated constant tables from their definition files.
//
//   kiro_codegen --out DIR --include-prefix PREFIX --assemblies A[,B...]
//                [--register-suffix SUFFIX] [--probes NAME] DEFINITION...
//
// Exits with 1 and one line per fault when a definition does not hold
// together, for example when a written hash is not the hash of its row's name.

#include <iostream>
#include <string>

#include "tools/interface/CodeGenerator.h"

namespace {

std::vector<std::string> SplitList(const std::string& s) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        if (comma == std::string::npos) comma = s.size();
        if (comma > start) items.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

int Usage(const std::string& problem) {
    std::cerr << "kiro_codegen: " << problem << "\n"
              << "usage: kiro_codegen --out DIR --include-prefix PREFIX --assemblies A[,B...] "
                 "[--register-suffix SUFFIX] [--probes NAME] DEFINITION...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Kiro::Tools::GeneratorRequest request;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string list;
        if (arg == "--out") {
            if (!value(request.OutputDir)) return Usage("--out needs a folder");
        } else if (arg == "--include-prefix") {
            if (!value(request.IncludePrefix)) return Usage("--include-prefix needs a path");
        } else if (arg == "--assemblies") {
            if (!value(list)) return Usage("--assemblies needs a list");
            request.Assemblies = SplitList(list);
        } else if (arg == "--register-suffix") {
            if (!value(request.RegisterSuffix)) return Usage("--register-suffix needs a word");
        } else if (arg == "--probes") {
            if (!value(request.ProbesName)) return Usage("--probes needs a name");
        } else if (arg.rfind("--", 0) == 0) {
            return Usage("unknown option " + arg);
        } else {
            request.Definitions.push_back(arg);
        }
    }
    if (request.OutputDir.empty() || request.IncludePrefix.empty() || request.Assemblies.empty() ||
        request.Definitions.empty())
        return Usage("--out, --include-prefix, --assemblies and at least one definition are needed");

    std::vector<std::string> errors;
    try {
        errors = Kiro::Tools::CodeGenerator::Run(request);
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    return errors.empty() ? 0 : 1;
}
