/*
 * Runs the game's one form under Qt and returns the event loop's exit code.
 */
#include "platform/application/application.h"
#include "res/version.h"
#include "ui/vimo1.h"

int main(int argc, char* argv[]) {
    platform::Application app(
        argc, argv, {version::name, version::number, version::language, version::desktopId});
    app.setTitle(version::name);
    // Must precede run(), which returns 0 at once without a main form.
    app.createForm<TForm1>();
    return app.run();
}
