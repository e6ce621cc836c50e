// The window's icon and title.
//
// SDL writes the legacy title property (WM_NAME, read by window managers
// that predate UTF-8 names) in the locale's character set, which for the
// game, running in the C locale, loses every Japanese character. On X11 the
// legacy names are rewritten here as compound text (ISO 2022 with the
// Japanese sets designated to the right half, as Xlib writes them), and the
// UTF-8 icon name is added. The X library is the one SDL has loaded; the
// game does not link it.
#include "window_dress.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif
#include <dlfcn.h>
#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace plat {
namespace {

// A boomerang over a field, 16 x 16, shown at 32 x 32.
const char* const kIconRows[16] = {
    "................",
    "..kkkkkkkkkkkk..",
    ".kbbbbbbbbbbbbk.",
    ".kbyobbbbbboybk.",
    ".kbboobbbboobbk.",
    ".kbbboobboobbbk.",
    ".kbbbboooobbbbk.",
    ".kbbbbboobbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kggggggggggggk.",
    ".kggggggggggggk.",
    ".kggggggggggggk.",
    "..kkkkkkkkkkkk..",
    "................",
};

uint32_t IconColour(char c) {
    switch (c) {
    case 'k': return 0xFF202838u;  // outline
    case 'b': return 0xFF3C78C8u;  // sky
    case 'o': return 0xFFF08828u;  // boomerang
    case 'y': return 0xFFFFE070u;  // its tips
    case 'g': return 0xFF48A040u;  // field
    default: return 0x00000000u;   // clear
    }
}

#if defined(SDL_VIDEO_DRIVER_X11)
// UTF-8 to compound text through EUC-JP: ASCII as it is, JIS X 0208,
// half-width katakana (JIS X 0201) and JIS X 0212 each designated to the
// right half before use. False when the text has characters outside them.
bool CompoundText(const std::string& utf8, std::string* out) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string euc(utf8.size() * 3 + 8, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = euc.data();
    size_t dstLeft = euc.size();
    const bool ok = iconv(cd, &in, &inLeft, &dst, &dstLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    if (!ok) return false;
    euc.resize(euc.size() - dstLeft);
    const char* designation = "";
    out->clear();
    for (size_t i = 0; i < euc.size();) {
        const unsigned char c = static_cast<unsigned char>(euc[i]);
        const char* wanted = nullptr;
        size_t take = 1, skip = 0;
        if (c < 0x80) {
            out->push_back(static_cast<char>(c));
            i++;
            continue;
        }
        if (c == 0x8E && i + 1 < euc.size()) {
            wanted = "\x1b)I";
            skip = 1;
        } else if (c == 0x8F && i + 2 < euc.size()) {
            wanted = "\x1b$)D";
            skip = 1;
            take = 2;
        } else if (i + 1 < euc.size()) {
            wanted = "\x1b$)B";
            take = 2;
        } else {
            return false;
        }
        if (strcmp(designation, wanted) != 0) {
            out->append(wanted);
            designation = wanted;
        }
        out->append(euc, i + skip, take);
        i += skip + take;
    }
    return true;
}

struct XNames {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XChangeProperty) changeProperty = nullptr;
    decltype(&XFlush) flush = nullptr;
};

// The functions of the X library SDL has already loaded, if it has.
bool FindXNames(XNames* x) {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return false;
    x->internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(library, "XInternAtom"));
    x->changeProperty = reinterpret_cast<decltype(&XChangeProperty)>(dlsym(library, "XChangeProperty"));
    x->flush = reinterpret_cast<decltype(&XFlush)>(dlsym(library, "XFlush"));
    dlclose(library);  // SDL keeps it loaded
    return x->internAtom != nullptr && x->changeProperty != nullptr && x->flush != nullptr;
}

void SetX11Names(SDL_Window* window, const std::string& utf8Title) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XNames x;
    std::string compound;
    if (!FindXNames(&x) || !CompoundText(utf8Title, &compound)) return;
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    const Atom compoundText = x.internAtom(display, "COMPOUND_TEXT", False);
    const Atom utf8String = x.internAtom(display, "UTF8_STRING", False);
    const Atom netIconName = x.internAtom(display, "_NET_WM_ICON_NAME", False);
    auto set = [&](Atom property, Atom type, const std::string& value) {
        x.changeProperty(display, xwindow, property, type, 8, PropModeReplace,
                         reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
    };
    set(XA_WM_NAME, compoundText, compound);
    set(XA_WM_ICON_NAME, compoundText, compound);
    set(netIconName, utf8String, utf8Title);
    x.flush(display);
}
#endif

}  // namespace

void SetGameIcon(SDL_Window* window) {
    constexpr int kScale = 2;
    constexpr int kSide = 16 * kScale;
    static uint32_t pixels[kSide * kSide];
    for (int y = 0; y < kSide; y++) {
        for (int x = 0; x < kSide; x++) pixels[y * kSide + x] = IconColour(kIconRows[y / kScale][x / kScale]);
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void SetGameTitle(SDL_Window* window, const std::string& utf8Title) {
    SDL_SetWindowTitle(window, utf8Title.c_str());
#if defined(SDL_VIDEO_DRIVER_X11)
    SetX11Names(window, utf8Title);
#endif
}

}  // namespace plat
