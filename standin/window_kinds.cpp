/*
 * Gathers the window kinds into one table and finds them by name. A new kind needs both a
 * declaration and an entry in the table, or no lookup will find it.
 */
#include "windows/window_kinds.h"

namespace standin {

// Defined in kinds/, one file each.
extern const WindowKind kRoomWindow;
extern const WindowKind kWelcomeWindow;
extern const WindowKind kInstantMessageWindow;
extern const WindowKind kComposeWindow;
extern const WindowKind kReadMailWindow;
extern const WindowKind kMemberWindow;
extern const WindowKind kModalWindow;
extern const WindowKind kSendImWindow;
extern const WindowKind kMailboxWindow;
extern const WindowKind kSavedMailWindow;
extern const WindowKind kWriteMailWindow;
extern const WindowKind kErrorWindow;
// Menus, popups and account windows.
extern const WindowKind kParentalWindow;
extern const WindowKind kParentalAnswerWindow;
extern const WindowKind kProfileRequestWindow;
extern const WindowKind kMemberProfileWindow;
extern const WindowKind kPreferencesWindow;
extern const WindowKind kMailPreferencesWindow;

namespace {

// Holds addresses only, so it does not depend on the order in which the kinds themselves are
// initialized. FindDocument compares kinds by these addresses, so a kind must not be copied.
const WindowKind* const kWindowKinds[] = {
    &kRoomWindow,
    &kWelcomeWindow,
    &kInstantMessageWindow,
    &kComposeWindow,
    &kReadMailWindow,
    &kMemberWindow,
    &kModalWindow,

    // Rooms and instant messages.
    &kSendImWindow,

    // Mail.
    &kMailboxWindow,
    &kSavedMailWindow,
    &kWriteMailWindow,
    &kErrorWindow,

    // Menus, popups and account windows.
    &kParentalWindow,
    &kParentalAnswerWindow,
    &kProfileRequestWindow,
    &kMemberProfileWindow,
    &kPreferencesWindow,
    &kMailPreferencesWindow,
};

}  // namespace

// The match is exact, and null means an unknown name. The result points at a static object that
// the caller must not free.
const WindowKind* FindWindowKind(const std::string& name) {
    for (const WindowKind* kind : kWindowKinds) {
        if (name == kind->name) return kind;
    }
    return nullptr;
}

// RegisterDocumentClasses looks each of these names up again and relies on finding it.
std::vector<std::string> WindowKindNames() {
    std::vector<std::string> names;
    for (const WindowKind* kind : kWindowKinds) names.emplace_back(kind->name);
    return names;
}

}  // namespace standin
