// Anchors the support library so it builds before it holds any fixture.
namespace vorlane::testing {
int SupportAnchor() { return 0; }
}  // namespace vorlane::testing
