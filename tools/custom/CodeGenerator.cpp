/*
 * Turns definition files into C++ sources in two stages: Generate builds the texts in memory, and
 * Run puts them on disk. Generate parses the definitions, checks them together, matches their
 * classes to the requested assemblies and then calls the writers. Faults travel in a shared list
 * of messages, and a stage that finds it filled hands nothing on. Run therefore touches the output
 * folder only after the whole set was generated without a fault.
 */
#include "tools/interface/CodeGenerator.h"

#include <algorithm>
#include <filesystem>

#include "platform/interface/SafeFile.h"
#include "tools/interface/DefinitionParser.h"
#include "tools/interface/ProbeWriter.h"
#include "tools/interface/RegistrationWriter.h"
#include "tools/interface/TableChecker.h"
#include "tools/interface/TableWriter.h"

namespace Kiro::Tools {

// Gives four files for each definition, two for each assembly and two more when probes are asked
// for. Three definitions, two assemblies and probes make 12 + 4 + 2 = 18 files. On any fault the
// result is empty and errors says why.
std::vector<GeneratedFile> CodeGenerator::Generate(const GeneratorRequest& request,
                                                   std::vector<std::string>& errors) {
    std::vector<DefinitionFile> files;
    for (const std::string& path : request.Definitions) {
        try {
            files.push_back(DefinitionParser::ParseFile(path));
        } catch (const std::exception& e) {
            // The loop goes on after a fault, so one run reports the bad files together.
            errors.push_back(e.what());
        }
    }
    // The checker gets the complete set of files or none, as it looks at them together.
    if (!errors.empty()) return {};
    std::vector<std::string> faults = TableChecker::Check(files);
    // Checker faults do not return yet, so the assembly faults found below are reported in the
    // same run.
    errors.insert(errors.end(), faults.begin(), faults.end());

    std::vector<RegisteredClass> classes;
    std::vector<std::string> implHeaders;
    for (const DefinitionFile& file : files) {
        for (RegisteredClass& c : TableWriter::Registrations(file)) {
            if (std::find(request.Assemblies.begin(), request.Assemblies.end(), c.Assembly) ==
                request.Assemblies.end())
                errors.push_back(file.Path + ": the class " + c.FullName + " belongs to the assembly \"" +
                                 c.Assembly + "\", which this run does not register");
            classes.push_back(std::move(c));
        }
        implHeaders.push_back(request.IncludePrefix + "/" + file.Stem + "Impl.h");
    }
    if (!errors.empty()) return {};

    std::vector<GeneratedFile> out;
    WriteOptions options{request.IncludePrefix};
    try {
        for (const DefinitionFile& file : files) {
            out.push_back({file.Stem + ".h", TableWriter::FacadeHeader(file, options)});
            out.push_back({file.Stem + ".cpp", TableWriter::FacadeSource(file, options)});
            out.push_back({file.Stem + "Impl.h", TableWriter::ImplHeader(file, options)});
            out.push_back({file.Stem + "Impl.cpp", TableWriter::ImplSource(file, options)});
        }
        for (const std::string& assembly : request.Assemblies) {
            std::vector<RegisteredClass> own;
            // An assembly that owns no class still gets its header and source, with an empty list.
            for (const RegisteredClass& c : classes)
                if (c.Assembly == assembly) own.push_back(c);
            std::string stem = assembly + request.RegisterSuffix;
            std::vector<std::string> includes = {request.IncludePrefix + "/" + stem + ".h"};
            // Every assembly's source includes the Impl headers of all definitions, not just those
            // of its own classes.
            includes.insert(includes.end(), implHeaders.begin(), implHeaders.end());
            out.push_back({stem + ".h", RegistrationWriter::Header(assembly, request.RegisterSuffix)});
            out.push_back(
                {stem + ".cpp", RegistrationWriter::Source(assembly, request.RegisterSuffix, own, includes)});
        }
        if (!request.ProbesName.empty()) {
            out.push_back({request.ProbesName + ".h", ProbeWriter::Header(request.ProbesName)});
            out.push_back({request.ProbesName + ".cpp",
                           ProbeWriter::Source(request.ProbesName, files, request.IncludePrefix)});
        }
    } catch (const std::exception& e) {
        // A text that is not valid UTF-8 is found by the packer.
        errors.push_back(std::string("writing failed: ") + e.what());
        // Drops the texts already built, so a half-made set never reaches Run.
        return {};
    }
    return out;
}

std::vector<std::string> CodeGenerator::Run(const GeneratorRequest& request) {
    std::vector<std::string> errors;
    std::vector<GeneratedFile> files = Generate(request, errors);
    if (!errors.empty()) return errors;
    // A folder that cannot be made throws out of Run instead of adding to errors.
    std::filesystem::create_directories(request.OutputDir);
    for (const GeneratedFile& file : files) {
        std::filesystem::path path = std::filesystem::path(request.OutputDir) / file.Name;
        // An unchanged file keeps its time stamp, so the build does not recompile what uses it.
        Platform::SafeFile::ReadResult existing = Platform::SafeFile::Read(path.string());
        // A file that cannot be read, such as one not yet made, falls through and is written.
        if (existing.Ok() && existing.Bytes == file.Text) continue;
        Platform::SafeFile::Result written =
            Platform::SafeFile::Replace(path.string(), file.Text, {.Permissions = 0666});
        if (!written.Ok()) {
            errors.push_back(path.string() + ": cannot be written (" + written.Error + ")");
            // Stops at the first failed write. Files replaced before it keep their new content.
            return errors;
        }
    }
    return errors;
}

}  // namespace Kiro::Tools
