#pragma once

#include <string>
#include <vector>

namespace Kiro::Tools {

struct GeneratorRequest {
    std::vector<std::string> Definitions;  // definition files, each giving <Stem>.h, .cpp, Impl.h, Impl.cpp
    std::string OutputDir;                 // where the files go
    std::string IncludePrefix;             // how they include each other ("app/generated")
    std::vector<std::string> Assemblies;   // the assemblies this run registers into, one function each
    std::string RegisterSuffix;            // tells apart two runs that register into one assembly
    std::string ProbesName;                // the tests' list of every table; none when empty
};

struct GeneratedFile {
    std::string Name;  // file name inside the output folder
    std::string Text;
};

// Reads and checks every definition, then writes every file of the run. Any
// fault stops the run before a file is written, so a failed build never leaves
// a half-updated set behind.
class CodeGenerator {
public:
    // The files of the run, in memory; the faults found go to errors (the files are then empty).
    static std::vector<GeneratedFile> Generate(const GeneratorRequest& request,
                                               std::vector<std::string>& errors);
    // Generates and writes the files whose text changed, so that an unchanged
    // table compiles nothing again. Returns the faults; empty on success.
    static std::vector<std::string> Run(const GeneratorRequest& request);
};

}  // namespace Kiro::Tools
