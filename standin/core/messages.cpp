/*
 * One table ties each message's number to its name and to the way its parameters are shown. Both
 * FindMessage overloads search it, and FormatDetail writes the parameters according to the detail
 * kind found there. The pointers handed out lead into the static table, so they stay valid and are
 * not the caller's to free.
 */
#include "messages.h"


namespace standin {
namespace {

using D = MessageDetail;

// EM_SETSEL shares the Mouse kind because both its parameters are numbers, the start and end of
// the selection: 0 and -1 show as "0 -1".
const MessageInfo kMessages[] = {
    {"WM_SETTEXT", 0x000C, D::Text},
    {"WM_GETTEXT", 0x000D, D::Number},
    {"WM_GETTEXTLENGTH", 0x000E, D::None},
    {"WM_CLOSE", 0x0010, D::None},
    {"WM_KEYDOWN", 0x0100, D::Number},
    {"WM_KEYUP", 0x0101, D::Number},
    {"WM_CHAR", 0x0102, D::Number},
    {"WM_COMMAND", 0x0111, D::Command},
    {"WM_SYSCOMMAND", 0x0112, D::Number},
    {"WM_LBUTTONDOWN", 0x0201, D::Mouse},
    {"WM_LBUTTONUP", 0x0202, D::Mouse},
    {"WM_LBUTTONDBLCLK", 0x0203, D::Mouse},
    {"WM_RBUTTONDOWN", 0x0204, D::Mouse},
    {"WM_RBUTTONUP", 0x0205, D::Mouse},
    {"EM_SETSEL", 0x00B1, D::Mouse},
    {"EM_REPLACESEL", 0x00C2, D::Text},
    {"BM_GETCHECK", 0x00F0, D::None},
    {"BM_SETCHECK", 0x00F1, D::Number},
    {"BM_CLICK", 0x00F5, D::None},
    {"LB_ADDSTRING", 0x0180, D::Text},
    {"LB_SETCURSEL", 0x0186, D::Number},
    {"LB_GETCURSEL", 0x0188, D::None},
    {"LB_GETTEXT", 0x0189, D::Number},
    {"LB_GETTEXTLEN", 0x018A, D::Number},
    {"LB_GETCOUNT", 0x018B, D::None},
    {"LB_GETITEMDATA", 0x0199, D::Number},
    {"CB_ADDSTRING", 0x0143, D::Text},
    {"CB_GETCOUNT", 0x0146, D::None},
    {"CB_GETCURSEL", 0x0147, D::None},
    {"CB_GETLBTEXT", 0x0148, D::Number},
    {"CB_GETLBTEXTLEN", 0x0149, D::Number},
    {"CB_SETCURSEL", 0x014E, D::Number},
};

// An index of -1 arrives in wParam with every bit set; the cast shows it as -1 rather than a huge
// number.
std::string Signed(std::uintptr_t value) { return std::to_string(static_cast<std::intptr_t>(value)); }

}  // namespace

const MessageInfo* FindMessage(unsigned id) {
    for (const MessageInfo& m : kMessages) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

// Names must match exactly, upper case included.
const MessageInfo* FindMessage(const std::string& name) {
    for (const MessageInfo& m : kMessages) {
        if (name == m.name) return &m;
    }
    return nullptr;
}

std::string FormatDetail(MessageDetail detail, std::uintptr_t wparam, std::intptr_t lparam,
                         const std::optional<std::string>& text) {
    switch (detail) {
    case D::None: return {};
    // A null pointer shows as "(null)", an empty text as an empty detail.
    case D::Text: return text ? *text : "(null)";
    case D::Number: return Signed(wparam);
    // A wParam of 0x00010002 shows as "2 1", the id first.
    case D::Command: return std::to_string(wparam & 0xFFFFu) + ' ' + std::to_string((wparam >> 16) & 0xFFFFu);
    case D::Mouse: return Signed(wparam) + ' ' + std::to_string(lparam);
    }
    return {};
}

}  // namespace standin
