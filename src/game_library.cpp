// Anchors the game library so it links even before a subsystem folder holds code.
namespace vorlane {
int GameLibraryAnchor() { return 0; }
}  // namespace vorlane
