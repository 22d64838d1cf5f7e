// Asks the windows of a given title to close, as a window manager's close button does.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Returns how many windows it asked.
int AskToClose(Display* display, Window window, const char* title, Atom protocols, Atom deleteWindow) {
    int asked = 0;
    char* name = nullptr;
    // Many windows have no title, for which the call returns 0.
    if (XFetchName(display, window, &name) != 0 && name) {
        if (std::strcmp(name, title) == 0) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            // Format 32 means that the data is read as longs, which is how the protocol atom is
            // passed.
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            // With an empty event mask the event goes to the client that created the window.
            XSendEvent(display, window, False, NoEventMask, &event);
            ++asked;
        }
        XFree(name);
    }

    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // The search goes on below a window that matched, so several windows may be asked.
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i)
            asked += AskToClose(display, children[i], title, protocols, deleteWindow);
        if (children)
            XFree(children);
    }
    return asked;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close-window TITLE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close-window: no display\n");
        return 1;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // Starts at the root and descends, because a window manager usually wraps a program's window
    // in a frame of its own.
    const int asked = AskToClose(display, DefaultRootWindow(display), argv[1], protocols, deleteWindow);
    // Closing the display also flushes the requests still queued; without that the events might
    // never be sent.
    XCloseDisplay(display);
    if (asked == 0) {
        std::fprintf(stderr, "close-window: no window is called %s\n", argv[1]);
        return 1;
    }
    return 0;
}
