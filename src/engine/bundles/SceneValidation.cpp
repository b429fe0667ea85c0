/*
 * Walks a scene's or template's entries depth first, checks the JSON type of the members it knows
 * and gathers declared ids and references on the way. References are resolved in Finish, after the
 * walk, so an entry may refer to an id declared further down. One Checker serves one document,
 * because its ids, references and first problem build up over the whole walk. The boolean results
 * only cut the walk short; the message comes from Finish.
 */
#include "engine/bundles/SceneValidation.h"

#include <functional>
#include <set>

#include "engine/DocumentPlaces.h"
#include "engine/Templates.h"

namespace engine {
namespace {

using Where = DocumentPlaces::Id;

struct Checker {
  explicit Checker(std::string root = {}) : places(std::move(root)) {}

  DocumentPlaces places;
  // Ids from the whole document, nested children included, so a child can't reuse the id of an
  // object elsewhere in the tree.
  std::set<std::string> ids;
  std::vector<std::pair<Where, std::string>> refs;  // (where, id)
  std::string problem;

  // Keeps the first problem and ignores later ones, so the message points at the earliest fault
  // met. It returns false so that a check can fail and leave in one statement. The place is turned
  // into text only here and in Finish, when there is something to report.
  bool Fail(Where where, const std::string& what) {
    if (problem.empty()) problem = places.Text(where) + ": " + what;
    return false;
  }

  // The length must match exactly: for n = 3, [1, 2] and [1, 2, 3, 4] both fail, as does [1, "2",
  // 3].
  static bool Numbers(const Json& j, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& e : j)
      if (!e.is_number()) return false;
    return true;
  }

  // Searches a field value at any depth. Only an object whose single member is "ref" counts as a
  // reference: {"ref": "door"} is recorded, while {"ref": "door", "x": 1} is walked as ordinary
  // data. A bad reference is noted through Fail without stopping the walk, so callers find it in
  // the problem text.
  void CollectRefs(const Json& j, Where where) {
    if (j.is_object()) {
      if (auto r = j.find("ref"); r != j.end() && j.size() == 1) {
        if (!r->is_string()) Fail(where, "a reference must name an id");
        else refs.push_back({where, r->get<std::string>()});
        return;
      }
      for (auto it = j.begin(); it != j.end(); ++it) CollectRefs(it.value(), places.Add(where, it.key()));
    } else if (j.is_array()) {
      for (size_t i = 0; i < j.size(); ++i) CollectRefs(j[i], places.Add(where, "", i));
    }
  }

  // Checks one object and, through recursion, its children. Members it doesn't know are let
  // through. The topLevel flag is true only for direct elements of a scene's "objects".
  bool Entry(const Json& e, Where where, bool topLevel) {
    if (!e.is_object()) return Fail(where, "an object entry must be a JSON object");
    if (auto n = e.find("name"); n != e.end() && !n->is_string())
      return Fail(where, "\"name\" must be a text");
    if (auto t = e.find("tag"); t != e.end() && !t->is_string()) return Fail(where, "\"tag\" must be a text");
    if (auto l = e.find("layer"); l != e.end() && !l->is_number_integer())
      return Fail(where, "\"layer\" must be an integer");
    if (auto p = e.find("priority"); p != e.end()) {
      if (!p->is_number_integer()) return Fail(where, "\"priority\" must be an integer");
      if (!topLevel) return Fail(where, "\"priority\" belongs on top-level objects only");
    }
    for (const char* flag : {"active", "kept"}) {
      if (auto f = e.find(flag); f != e.end() && !f->is_boolean())
        return Fail(where, std::string("\"") + flag + "\" must be true or false");
    }
    for (const char* v : {"position", "euler", "scale"}) {
      if (auto f = e.find(v); f != e.end() && !Numbers(*f, 3))
        return Fail(where, std::string("\"") + v + "\" must be three numbers");
    }
    if (auto r = e.find("rotation"); r != e.end() && !Numbers(*r, 4))
      return Fail(where, "\"rotation\" must be four numbers (x, y, z, w)");
    if (auto id = e.find("id"); id != e.end()) {
      if (!id->is_string() || id->get<std::string>().empty())
        return Fail(where, "\"id\" must be a non-empty text");
      // Reading the first character relies on the check above having refused an empty id.
      if (id->get<std::string>()[0] == '#') return Fail(where, "\"id\" must not start with '#'");
      if (!ids.insert(id->get<std::string>()).second)
        return Fail(where, "the id '" + id->get<std::string>() + "' is used twice");
    }
    // This comes after the common checks, so an instance's name, placement and id have already
    // been checked and its id recorded. What follows applies only to objects described in place.
    if (e.contains("template")) return Instance(e, where, topLevel);
    if (e.contains("overrides") || e.contains("parent"))
      return Fail(where, "\"overrides\" and \"parent\" belong to template instances");
    if (auto comps = e.find("components"); comps != e.end()) {
      if (!comps->is_array()) return Fail(where, "\"components\" must be an array");
      for (size_t i = 0; i < comps->size(); ++i) {
        const Json& c = (*comps)[i];
        const Where at = places.Add(where, "components", i);
        // The order of these tests matters: reading a missing key from a const Json is undefined,
        // so contains must come before the lookup.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string() ||
            c["type"].get<std::string>().empty())
          return Fail(at, "a component needs a \"type\" name");
        if (auto f = c.find("fields"); f != c.end()) {
          if (!f->is_object()) return Fail(at, "\"fields\" must be a JSON object");
          CollectRefs(*f, places.Add(at, "fields"));
        }
        if (auto en = c.find("enabled"); en != c.end() && !en->is_boolean())
          return Fail(at, "\"enabled\" must be true or false");
        if (auto o = c.find("order"); o != c.end() && !o->is_number_integer())
          return Fail(at, "\"order\" must be an integer");
      }
    }
    if (auto children = e.find("children"); children != e.end()) {
      if (!children->is_array()) return Fail(where, "\"children\" must be an array");
      for (size_t i = 0; i < children->size(); ++i) {
        if (!Entry((*children)[i], places.Add(where, "children", i), false)) return false;
      }
    }
    // Not simply true, since CollectRefs may have noted a bad reference without returning a
    // failure.
    return problem.empty();
  }

  // A copy of a template: placed and overridden, not described.
  bool Instance(const Json& e, Where where, bool topLevel) {
    const Json& path = e["template"];
    if (!path.is_string() || !IsSafeRelativePath(ResourcePath(path.get<std::string>())))
      return Fail(where, "\"template\" must name a resource path");
    if (e.contains("components") || e.contains("children"))
      return Fail(where, "a template instance takes \"overrides\", not \"components\" or \"children\"");
    // The parent id joins the same list as field references, so Finish also checks that it exists
    // and accepts the "<id>/<path>" form.
    if (auto p = e.find("parent"); p != e.end()) {
      if (!topLevel) return Fail(where, "\"parent\" belongs on top-level objects only");
      if (!p->is_string() || p->get<std::string>().empty()) return Fail(where, "\"parent\" must name an id");
      refs.push_back({places.Add(where, "parent"), p->get<std::string>()});
    }
    auto overrides = e.find("overrides");
    if (overrides == e.end()) return true;
    if (!overrides->is_array()) return Fail(where, "\"overrides\" must be an array");
    for (size_t i = 0; i < overrides->size(); ++i) {
      const Json& o = (*overrides)[i];
      const Where at = places.Add(where, "overrides", i);
      if (!o.is_object() || !o.contains("component") || !o["component"].is_string() ||
          o["component"].get<std::string>().empty())
        return Fail(at, "an override needs a \"component\" type name");
      if (auto obj = o.find("object"); obj != o.end() && !obj->is_string())
        return Fail(at, "\"object\" must be a path of names");
      // Fields are required here, whereas a described component may leave them out.
      auto f = o.find("fields");
      if (f == o.end() || !f->is_object()) return Fail(at, "\"fields\" must be a JSON object");
      CollectRefs(*f, places.Add(at, "fields"));
    }
    return true;
  }

  // Call this once the walk is over, since ids is complete only then. A problem from the walk wins
  // over an unresolved reference, because a walk cut short may have missed ids.
  std::string Finish() {
    if (!problem.empty()) return problem;
    for (const auto& [where, id] : refs) {
      // "<id>/<path>" names an object below one with an id, a template's copy included; the path
      // itself is checked when the scene loads.
      const size_t slash = id.find('/');
      // The whole text is tried as an id first, then the part before the first slash. With only
      // the id "door" declared, "door/frame/handle" passes through "door", while "gate/handle"
      // fails.
      if (ids.count(id) == 0 && (slash == std::string::npos || ids.count(id.substr(0, slash)) == 0))
        return places.Text(where) + ": reference to unknown id '" + id + "'";
    }
    return {};
  }
};

}  // namespace

std::string ValidateSceneDocument(const Json& document) {
  if (!document.is_object()) return "the document must be a JSON object";
  auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) return "the document needs an \"objects\" array";
  Checker checker;
  for (size_t i = 0; i < objects->size(); ++i) {
    // Breaking is enough, as Finish returns the problem that Entry recorded.
    if (!checker.Entry((*objects)[i], checker.places.Add(DocumentPlaces::kRoot, "objects", i), true)) break;
  }
  return checker.Finish();
}

std::string ValidateTemplateDocument(const Json& document) {
  if (!document.is_object() || !document.contains("object")) return "the document needs an \"object\"";
  // The root text makes reported places start at "object", the member that holds the template's
  // single entry.
  Checker checker("object");
  // Passing false refuses "priority" and "parent" even on the template's outermost object. The
  // result can be ignored because Finish reports the problem.
  checker.Entry(document["object"], DocumentPlaces::kRoot, false);
  return checker.Finish();
}

}  // namespace engine
