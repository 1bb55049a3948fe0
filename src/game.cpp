// Anchor so the game library always has one translation unit.
namespace Ostrand {
int GameLibraryAnchor = 0;
}
