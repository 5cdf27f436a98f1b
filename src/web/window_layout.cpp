/*
 * Builds one JSON text from the static window designs, from which the page draws its windows.
 * windowLayoutJson goes through layout::kWindows, window writes each design's head and lists, and
 * the smaller helpers return the nested pieces, which are joined by plain string appending. Most
 * attributes are written only when they differ from the usual case, so whoever reads the JSON has
 * to take a missing key as that usual case. Optional pieces start with their own comma, which
 * works because a required key always stands before them. Nothing is shared between calls.
 */
#include "window_layout.h"

#include "json.h"
#include "page_bridge.h"

#include "accessible_names.h"
#include "window_designs.h"

#include "constants.h"

#include <cstdio>

namespace web {

namespace {

// Returns the text already quoted, so callers append it straight after a key's colon.
std::string str(std::string_view text)
{
    return jsonString(std::string(text));
}

// These words are part of the page's format and go into the JSON unescaped, so they have to stay
// plain text without quotes or backslashes.
const char* kindName(layout::Kind kind)
{
    switch (kind) {
    case layout::Kind::Label:
        return "label";
    case layout::Kind::Edit:
        return "edit";
    case layout::Kind::Button:
        return "button";
    case layout::Kind::CheckBox:
        return "checkbox";
    case layout::Kind::Gauge:
        return "gauge";
    case layout::Kind::Picture:
        return "image";
    case layout::Kind::Panel:
        return "panel";
    case layout::Kind::GroupBox:
        return "groupbox";
    case layout::Kind::Bevel:
        return "bevel";
    case layout::Kind::TrackBar:
        return "track";
    case layout::Kind::Memo:
        return "memo";
    }
    // Reached only by a value outside the cases above, which is then written as a label.
    return "label";
}

// None and Top both come out as "top", as does any value not listed. control writes the edge for
// bevels only.
const char* edgeName(layout::Edge edge)
{
    switch (edge) {
    case layout::Edge::Left:
        return "left";
    case layout::Edge::Bottom:
        return "bottom";
    case layout::Edge::Top:
    case layout::Edge::None:
        break;
    }
    return "top";
}

std::string font(const layout::Font& f)
{
    std::string out = "{\"family\":" + str(f.face) + ",\"size\":" + std::to_string(f.size);
    if (f.bold)
        out += ",\"bold\":true";
    if (f.underline)
        out += ",\"underline\":true";
    // The window text colour is the default and is not written, so a missing "colour" means that
    // one.
    if (f.colour != layout::kWindowTextColour) {
        // The mask keeps 24 bits, so the text is always seven characters and a terminator, well
        // within the buffer. Zeros pad it on the left: 0xff becomes #0000ff.
        char colour[16];
        std::snprintf(colour, sizeof colour, "#%06x", f.colour & 0xffffff);
        out += ",\"colour\":\"" + std::string(colour) + "\"";
    }
    return out + "}";
}

// What a screen reader reads for the control, from the table the desktop reads too; nothing
// when the control's own text says it all.
std::string spoken(const layout::Window& w, const layout::Control& c)
{
    const layout::Accessible read = layout::accessible(w, c.name);
    std::string out;
    if (!read.name.empty())
        out += ",\"name\":" + str(read.name);
    if (!read.description.empty())
        out += ",\"description\":" + str(read.description);
    if (!read.readAs.empty())
        out += ",\"readAs\":" + str(read.readAs);
    // Each part above begins with a comma, so substr(1) drops the first one: ,"name":"X" becomes
    // ,"accessible":{"name":"X"}. With no part set the empty text is returned, and the control
    // gets no "accessible" key at all.
    return out.empty() ? out : ",\"accessible\":{" + out.substr(1) + "}";
}

std::string control(const layout::Window& w, const layout::Control& c)
{
    std::string out = "{\"name\":" + str(c.name) + ",\"kind\":\"" + kindName(c.kind) + "\"";
    // Name and kind are always written first, so every optional key below can begin with a comma.
    if (!c.parent.empty())
        out += ",\"parent\":" + str(c.parent);
    out += ",\"left\":" + std::to_string(c.rect.left) + ",\"top\":" + std::to_string(c.rect.top) +
           ",\"width\":" + std::to_string(c.rect.width) + ",\"height\":" + std::to_string(c.rect.height);
    if (!c.text.empty())
        out += ",\"text\":" + str(c.text);
    if (c.font)
        out += ",\"font\":" + font(*c.font);
    if (!c.hint.empty())
        out += ",\"hint\":" + str(c.hint);
    if (!c.accessKey.empty())
        out += ",\"accessKey\":" + str(c.accessKey);
    // Enabled and visible are written only when false, while checked and clickable are written
    // only when true; a plain control therefore carries none of the four.
    if (!c.enabled)
        out += ",\"enabled\":false";
    if (!c.visible)
        out += ",\"visible\":false";
    // A label's width follows its text; a picture sized to its image keeps the design's size.
    if (c.autoSize && c.kind == layout::Kind::Label)
        out += ",\"autoSize\":true";
    if (c.wordWrap)
        out += ",\"wordWrap\":true";
    // Every edit field gets the same limit, taken from the shared layout constant and not from the
    // control.
    if (c.kind == layout::Kind::Edit)
        out += ",\"maxLength\":" + std::to_string(layout::kFieldMaxLength);
    if (c.checked)
        out += ",\"checked\":true";
    if (c.clickable)
        out += ",\"onClick\":true";
    if (c.cursor == layout::Cursor::HandPoint)
        out += ",\"cursor\":\"pointer\"";
    if (c.enter == layout::EnterKey::Never)
        out += ",\"enter\":\"never\"";
    if (c.background == layout::Background::ButtonHighlight)
        out += ",\"highlight\":true";
    if (c.kind == layout::Kind::Bevel)
        out += ",\"edge\":\"" + std::string(edgeName(c.edge)) + "\"";
    // The design gives the picture's name without an extension, and ".jpg" is added here: "photo"
    // becomes "photo.jpg".
    if (!c.picture.empty()) {
        out += ",\"picture\":" + jsonString(std::string(c.picture) + ".jpg");
        // Only the main window's photograph is needed at start; the others load when shown.
        if (c.picture != "photo")
            out += ",\"lazy\":true";
    }
    if (c.kind == layout::Kind::TrackBar)
        out += ",\"min\":" + std::to_string(c.track.min) + ",\"max\":" + std::to_string(c.track.max) +
               ",\"value\":" + std::to_string(c.track.position) + ",\"pageStep\":" + std::to_string(c.track.pageStep);
    return out + spoken(w, c) + "}";
}

// The page's keys for a menu entry, in the design's text ("F1", "Ctrl+Q"), the first shown, and
// the letter that chooses it in the open menu.
std::string keys(const layout::MenuEntry& entry)
{
    // The comma depends on whether anything has been written yet, not on the index, so skipped
    // empty keys leave no stray comma: an empty key followed by F1 gives ["F1"].
    std::string out;
    for (std::string_view key : entry.pageKeys)
        if (!key.empty())
            out += (out.empty() ? "" : ",") + str(key);
    out = out.empty() ? out : ",\"keys\":[" + out + "]";
    return entry.accessKey.empty() ? out : out + ",\"accessKey\":" + str(entry.accessKey);
}

std::string window(const layout::Window& w)
{
    // The main window is recognised by its Single border, so giving another design that border
    // would mark it as main too.
    const bool main = w.border == layout::Border::Single;
    std::string out = "{\"name\":" + str(w.name) + ",\"caption\":" + str(w.caption) +
                      ",\"width\":" + std::to_string(w.clientWidth) + ",\"height\":" + std::to_string(w.clientHeight) +
                      ",\"main\":" + (main ? "true" : "false") + ",\"font\":" + font(w.font);
    // Filled while the controls are written and added after the arrays. If several controls had
    // EnterKey::Default, the last one would win.
    std::string defaultButton;
    out += ",\"controls\":[";
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        const layout::Control& c = w.controls[i];
        if (c.enter == layout::EnterKey::Default)
            defaultButton = std::string(c.name);
        out += (i ? "," : "") + control(w, c);
    }
    out += "],\"tabOrder\":[";
    for (std::size_t i = 0; i < w.tabOrder.size(); ++i)
        out += (i ? "," : "") + str(w.tabOrder[i]);
    out += "]";
    if (!defaultButton.empty())
        out += ",\"defaultButton\":" + jsonString(defaultButton);
    if (!w.menus.empty()) {
        out += ",\"menu\":[";
        for (std::size_t m = 0; m < w.menus.size(); ++m) {
            const layout::Menu& menu = w.menus[m];
            // The separator is wrapped in std::string because two character pointers cannot be
            // added together.
            out += std::string(m ? "," : "") + "{\"name\":" + str(menu.name) + ",\"text\":" + str(menu.text) +
                   ",\"items\":[";
            for (std::size_t e = 0; e < menu.entries.size(); ++e) {
                const layout::MenuEntry& entry = menu.entries[e];
                out += std::string(e ? "," : "") + "{\"name\":" + str(entry.name);
                // A separator closes right after its name; other entries also carry their text
                // and, where they have them, their keys.
                out += entry.separator() ? ",\"separator\":true}" : ",\"text\":" + str(entry.text) + keys(entry) + "}";
            }
            out += "]}";
        }
        out += "]";
    }
    return out + "}";
}

// The event kinds the page queues, as the module reads them, and the application's hint delay.
std::string pageSettingsJson()
{
    // This is a run of members without enclosing braces, meant to be placed inside
    // windowLayoutJson's outer object. The numbers come from the enum itself, so renumbering
    // PageEventKind changes the JSON along with it.
    return "\"events\":{\"Click\":" + std::to_string(static_cast<int>(PageEventKind::Click)) +
           ",\"Text\":" + std::to_string(static_cast<int>(PageEventKind::Text)) +
           ",\"Check\":" + std::to_string(static_cast<int>(PageEventKind::Check)) +
           ",\"Slide\":" + std::to_string(static_cast<int>(PageEventKind::Slide)) +
           ",\"Close\":" + std::to_string(static_cast<int>(PageEventKind::Close)) +
           ",\"BoxClosed\":" + std::to_string(static_cast<int>(PageEventKind::BoxClosed)) +
           "},\"hintDelayMs\":" + std::to_string(kuflomat::kHintDelayMs);
}

}  // namespace

// The result has the shape {"windows":[...],"events":{...},"hintDelayMs":N}, with the windows in
// the order of kWindows.
std::string windowLayoutJson()
{
    std::string out = "{\"windows\":[";
    for (std::size_t i = 0; i < layout::kWindows.size(); ++i)
        out += (i ? "," : "") + window(*layout::kWindows[i]);
    return out + "]," + pageSettingsJson() + "}";
}

}  // namespace web
