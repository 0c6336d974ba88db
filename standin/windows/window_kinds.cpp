/*
 * Looks up and lists the kinds by walking the declarations in list order, so a name declared twice
 * resolves to the first, and a name must match exactly, case included.
 */
#include "windows/window_kinds.h"

namespace standin {

const WindowKind* FindWindowKind(const std::string& name) {
    for (const KindDeclaration* declaration : KindDeclarations()) {
        for (const WindowKind* kind : declaration->windows) {
            if (name == kind->name) return kind;
        }
    }
    return nullptr;
}

std::vector<std::string> WindowKindNames() {
    std::vector<std::string> names;
    for (const KindDeclaration* declaration : KindDeclarations()) {
        for (const WindowKind* kind : declaration->windows) names.emplace_back(kind->name);
    }
    return names;
}

}  // namespace standin
