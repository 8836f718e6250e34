/*
 * Plays the catalog of scenes on the desktop and returns the exit status.
 */
#include "host/window/desktop_game.h"
#include "scenes/catalog.h"

int main(int argc, char** argv) {
    return host::PlayOnDesktop(argc, argv, scenes::MakeCatalog());
}
