// Time from exec to the first painted frame: starts a program and polls the
// X server until a viewable top-level window with the given name shows
// painted pixels over at least 95% of its area (the server's root is black
// and no pixel of a painted frame here is). Prints milliseconds.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Returns milliseconds on the monotonic clock, so a change to the wall clock during a run cannot
// skew the measured time.
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// An xcb reply is allocated with malloc and must be released with free. Wrapping each reply
// releases it on every early return, and a null reply is simply held as empty.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> own(T *p)
{
    return {p, &std::free};
}

bool painted(xcb_connection_t *c, xcb_window_t root, const std::string &name)
{
    const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // Only the root's direct children are searched, and the first viewable one whose title matches
    // decides the result.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // The title is read up to 64 four-byte units and must equal the name exactly; a prefix
        // does not match.
        const auto title = own(xcb_get_property_reply(
            c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr));
        if (!title || std::string(static_cast<const char *>(xcb_get_property_value(title.get())),
                                  std::size_t(xcb_get_property_value_length(title.get()))) != name)
            continue;
        const auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
        if (!geometry)
            return false;
        // Pixels are read from the root over the window's rectangle, so what counts is what the
        // screen shows there.
        const auto image = own(xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, geometry->x, geometry->y, geometry->width,
                             geometry->height, ~0u),
            nullptr));
        if (!image)
            return false;
        // Each pixel is taken as four bytes, and only its low three bytes are tested, so any
        // colour but black counts as lit.
        const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
        const int count = xcb_get_image_data_length(image.get()) / 4;
        int lit = 0;
        for (int p = 0; p < count; ++p)
            lit += (pixels[p] & 0xffffff) != 0;
        // For a 794 by 557 window, which has 442258 pixels, at least 420145 must be lit.
        return lit >= count * 95 / 100;
    }
    return false;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstframe WINDOW-NAME PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "firstframe: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        // The child runs PROGRAM with the arguments after it. Exit code 127 reports that it could
        // not be started, and that exit ends the wait below.
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    // Polls about every half millisecond. It gives up if the child has exited or if a minute has
    // passed with no painted window.
    while (!painted(c, root, argv[1])) {
        if (waitpid(child, &status, WNOHANG) == child || now() - start > 60000) {
            std::fprintf(stderr, "firstframe: no painted window\n");
            return 1;
        }
        usleep(500);
    }
    std::printf("%.1f\n", now() - start);
    // Once the time is measured, the program is killed and reaped so that no process is left
    // behind.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    return 0;
}
