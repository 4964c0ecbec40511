/*
 * Finds and reads files below the assets folder and builds template trees on demand. File requests
 * pass a path check and then a read with a size limit, and report failure through an empty result.
 * The assets root override is one value for the whole process, while builders and built trees are
 * reached through Engine::Current(), so the template calls need a current engine. LoadTemplate
 * stores each tree it builds, and RegisterTemplate forgets the stored one.
 */
#include "engine/resources/Resources.h"

#include <map>

#include "engine/core/AssetsFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Set by SetAssetsRoot; empty: the folder AssetsFolder finds.
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// The running engine's templates: builders by path, and the trees built in its template store.
struct Templates {
    std::map<std::string, Resources::TemplateBuilder> builders;
    std::map<std::string, Ref<SceneObject>> built;
};

std::map<std::string, Resources::TemplateBuilder>& Builders() { return Engine::Current().Local<Templates>().builders; }
std::map<std::string, Ref<SceneObject>>& BuiltTemplates() { return Engine::Current().Local<Templates>().built; }

// Resource paths stay inside the resources folder.
bool IsSafeRelativePath(std::string_view path) {
    std::filesystem::path relative(path);
    if (relative.is_absolute() || path.empty()) return false;
    // Whole components are compared, so "a..b" passes while "Levels/../x" is refused.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::filesystem::path Resources::AssetsRoot() {
    return RootOverride().empty() ? AssetsFolder() : RootOverride();
}

void Resources::SetAssetsRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::string error;
    return ReadRegularFile(file, maxBytes, error);
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
    if (!IsSafeRelativePath(path)) return std::nullopt;
    const std::filesystem::path base = ResourcesFolder() / path;
    // The order of the extensions decides when several files share a base name.
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // += adds the text to the name as it is; replace_extension would turn "Levels/1.2" into
        // "Levels/1.txt".
        candidate += extension;
        std::error_code error;
        // With the error_code overload, a failed query counts as no file instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path, std::size_t maxBytes) {
    std::optional<std::filesystem::path> file = FindFile(path, {".txt", ".json", ".bytes"});
    std::string error;
    std::optional<std::string> content = file ? ReadRegularFile(*file, maxBytes, error) : std::nullopt;
    if (!content) {
        // `error` stays empty when FindFile found nothing, so a reason is added only after a
        // failed read that gave one.
        const std::string why = error.empty() ? "" : ": the file " + error;
        Debug::LogWarning("Resources: no text asset at \"" + std::string(path) + "\"" + why);
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{file->stem().string(), std::move(*content)});
}

std::optional<std::string> Resources::ReadStreamingText(std::string_view fileName) {
    // Unlike LoadText, a refused path gives none here without a warning.
    if (!IsSafeRelativePath(fileName)) return std::nullopt;
    return ReadWholeFile(StreamingAssetsPath() / fileName);
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    Builders()[path] = std::move(builder);
    // Without this, LoadTemplate would go on returning the tree of the replaced builder.
    BuiltTemplates().erase(path);
}

bool Resources::HasTemplate(const std::string& path) { return Builders().count(path) > 0; }

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : Builders()) paths.push_back(path);
    return paths;
}

SceneObject* Resources::LoadTemplate(const std::string& path) {
    // operator[] adds an empty entry for a path not seen before; its null Get leads on to the
    // build.
    if (SceneObject* built = BuiltTemplates()[path].Get()) return built;
    auto builder = Builders().find(path);
    if (builder == Builders().end()) {
        Debug::LogWarning("Resources: no template registered at \"" + path + "\"");
        return nullptr;
    }
    // The previous target is saved because a builder may itself call LoadTemplate; each level then
    // puts back the world it found.
    World* creating = World::Creating();
    World::SetCreating(&Engine::Current().templates());
    SceneObject* root = nullptr;
    try {
        root = builder->second();
    } catch (const std::exception& e) {
        // The exception stops here, so the creating world is still restored below and root stays
        // null.
        Debug::LogException("building template \"" + path + "\": " + e.what());
    }
    World::SetCreating(creating);
    // A failed build is not stored, so the next call runs the builder again.
    if (root) BuiltTemplates()[path] = root;
    return root;
}

}  // namespace engine
