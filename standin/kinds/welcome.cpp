// The welcome window: its caption names the signed-on member, and so does
// its greeting.
#include <string>

#include "kinds/layout_styles.h"
#include "windows/document.h"

namespace standin {
namespace {

void SetUpGreeting(HWND label, const Document&) {
    const std::string greeting = WelcomeCaption(Setup().screenName) + "\r\nThe kettle is on; pull up a chair.";
    SetWindowTextA(label, greeting.c_str());
}

}  // namespace

extern const WindowKind kWelcomeWindow;
const WindowKind kWelcomeWindow = {
    "welcome",
    {360, 170},
    {
        {"_AOL_Static", "", kLabel, {12, 12, 340, 48}, kGreetingId, SetUpGreeting},
        {"_AOL_Icon", "Read Mail", kIcon, {12, 64, 112, 96}},
        {"_AOL_Icon", "People", kIcon, {120, 64, 220, 96}},
        {"_AOL_Icon", "Keyword", kIcon, {228, 64, 328, 96}},
    },
};

namespace kinds {
extern const KindDeclaration welcome;
const KindDeclaration welcome = {{&kWelcomeWindow}};
}  // namespace kinds

}  // namespace standin
