// The files under kinds/, from the list in CMakeLists.txt: kind_list.inc
// holds a line STANDIN_KIND(NAME) for each, NAME being the file's name and
// kinds::NAME its declaration.
#include "windows/window_kinds.h"

namespace standin {

namespace kinds {
#define STANDIN_KIND(name) extern const KindDeclaration name;
#include "kind_list.inc"
#undef STANDIN_KIND
}  // namespace kinds

const std::vector<const KindDeclaration*>& KindDeclarations() {
    // Built on first use, once main runs: the declarations are all made by
    // then, whatever order the files' globals were made in.
    static const std::vector<const KindDeclaration*> declarations = {
#define STANDIN_KIND(name) &kinds::name,
#include "kind_list.inc"
#undef STANDIN_KIND
    };
    return declarations;
}

}  // namespace standin
