#pragma once
// Each component type describes itself once: its settable fields and its methods callable by
// name. The description serves scene and template loading, cloning, animation events, delayed
// calls, messages and button wiring.
//
//   class Door : public engine::Component {
//    public:
//     static void Describe(engine::TypeDescription& t) {
//       t.Field("openAngle", &Door::openAngle);
//       t.Method("Open", &Door::Open);
//     }
//     float openAngle = 90;
//     void Open();
//   };
//   ENGINE_REGISTER(Door);  // in Door.cpp, so documents can name "Door"
//
// A subclass without its own Describe inherits its base's; one with its own calls the base's first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ComponentStep.h"
#include "engine/Contact.h"
#include "engine/FieldCodec.h"
#include "engine/Json.h"
#include "engine/MethodArg.h"
#include "engine/network/NetValue.h"

namespace engine {

class Component;
class GameObject;

// The most a size or count field may hold (a collection's places, spawns, loot units): far past
// what content needs, and few enough that building or walking that many things stays quick.
inline constexpr int64_t kMaxCount = 10000;

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const Json&, ReferenceResolver&)> read;
  std::function<Json(const Component&, ReferenceResolver&)> write;
  bool count = false;  // a size or count: refused above kMaxCount
  // Adds the resources a document value of the field names (see CollectResources).
  std::function<void(const Json&, ResourceUses&)> resources;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&, const MethodArg&)> call;
};

// Which peer may make a call between peers; a receiver drops a call from any other.
enum class RemoteSender { Anyone, Owner, OwnerOrServer, Server };

// A method other peers call by name with typed arguments (see PeerNetwork).
struct RemoteInfo {
  std::string name;
  std::vector<NetType> types;
  RemoteSender sender = RemoteSender::Anyone;
  // The arguments match `types` when this runs.
  std::function<void(Component&, const NetArgs&)> call;
};

class TypeDescription {
 public:
  using Call = std::function<void(Component&, const MethodArg&)>;
  template <class C, class V>
  void Field(std::string name, V C::*member) {
    FieldInfo info;
    info.name = std::move(name);
    info.read = [member](Component& c, const Json& j, ReferenceResolver& r) {
      return FieldCodec<V>::Read(j, static_cast<C&>(c).*member, r);
    };
    info.write = [member](const Component& c, ReferenceResolver& r) {
      return FieldCodec<V>::Write(static_cast<const C&>(c).*member, r);
    };
    info.resources = &CollectResources<V>;
    Replace(fields_, std::move(info));
  }
  // A described field kept as a plain text (or texts) that names a resource of `kind`, so the
  // bundle packer carries it: call after Field.
  void Names(std::string_view field, ResourceKind kind) {
    for (auto& f : fields_) {
      if (f.name == field)
        f.resources = [kind](const Json& j, ResourceUses& out) { CollectNamedResources(j, kind, out); };
    }
  }

  // A size or count the game makes or walks that many things by (places, spawns, loot units):
  // read as Field, but a number below 0 or above kMaxCount is refused, and a load reports it as
  // a fault of the content.
  template <class C, class V>
  void Count(std::string name, V C::*member) {
    static_assert(std::is_integral_v<V> && !std::is_same_v<V, bool>, "a count is a whole number");
    FieldInfo info;
    info.name = std::move(name);
    info.count = true;
    info.read = [member](Component& c, const Json& j, ReferenceResolver& r) {
      if (!j.is_number() || !(j.get<double>() >= 0 && j.get<double>() <= static_cast<double>(kMaxCount)))
        return false;
      return FieldCodec<V>::Read(j, static_cast<C&>(c).*member, r);
    };
    info.write = [member](const Component& c, ReferenceResolver& r) {
      return FieldCodec<V>::Write(static_cast<const C&>(c).*member, r);
    };
    Replace(fields_, std::move(info));
  }

  template <class C, class R>
  void Method(std::string name, R (C::*method)()) {
    Call call = [method](Component& c, const MethodArg&) { (static_cast<C&>(c).*method)(); };
    AddMethod(std::move(name), std::move(call));
  }
  template <class C, class R, class P>
  void Method(std::string name, R (C::*method)(P)) {
    using V = std::remove_cvref_t<P>;
    Call call = [method](Component& c, const MethodArg& arg) {
      (static_cast<C&>(c).*method)(ConvertArg<V>(arg));
    };
    AddMethod(std::move(name), std::move(call));
  }
  void Method(std::string name, std::function<void(Component&, const MethodArg&)> call) {
    AddMethod(std::move(name), std::move(call));
  }

  // A method peers call by name (PeerNetwork::Call); its parameters are text, int32_t, float,
  // bool, vector or rotation, and `sender` says who may call it.
  template <class C, class R, class... P>
  void Remote(std::string name, R (C::*method)(P...), RemoteSender sender = RemoteSender::Anyone) {
    RemoteInfo info;
    info.name = std::move(name);
    info.types = {NetTypeOf<std::remove_cvref_t<P>>()...};
    info.sender = sender;
    info.call = [method](Component& c, const NetArgs& args) {
      CallRemote(static_cast<C&>(c), method, args, std::index_sequence_for<P...>{});
    };
    Replace(remotes_, std::move(info));
  }

  // Run order within each lifecycle step; lower runs first. Objects may override it.
  void Order(int order) { order_ = order; }

  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const std::vector<MethodInfo>& Methods() const { return methods_; }
  const std::vector<RemoteInfo>& Remotes() const { return remotes_; }
  const RemoteInfo* FindRemote(std::string_view name) const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  int DefaultOrder() const { return order_; }

 private:
  template <class I>
  static void Replace(std::vector<I>& list, I info) {
    for (auto& existing : list) {
      if (existing.name == info.name) {
        existing = std::move(info);
        return;
      }
    }
    list.push_back(std::move(info));
  }
  void AddMethod(std::string name, std::function<void(Component&, const MethodArg&)> call) {
    Replace(methods_, MethodInfo{std::move(name), std::move(call)});
  }
  template <class C, class R, class... P, size_t... I>
  static void CallRemote(C& c, R (C::*method)(P...), const NetArgs& args, std::index_sequence<I...>) {
    (c.*method)(std::get<std::remove_cvref_t<P>>(args[I])...);
  }

  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::vector<RemoteInfo> remotes_;
  int order_ = 0;
};

struct TypeInfo {
  std::string name;
  std::type_index type;
  std::function<Component*(GameObject&)> add;
  TypeDescription description;
  StepMask steps = kAllSteps;  // the steps the type overrides
  bool contacts = true;        // whether it overrides a contact step
};

namespace detail {
// A type that keeps the base's empty step names it with the base's member type. Anything else,
// its own definition, an intermediate base's or one that cannot be named from here, counts as an
// override, so no step is ever left out by mistake.
template <class T>
constexpr StepMask StepsOverriddenBy() {
  using Step = void (Component::*)();
  StepMask steps = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), Step>; })
    steps |= StepBit(ComponentStep::Frame);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), Step>; })
    steps |= StepBit(ComponentStep::LateFrame);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnDrawGui), Step>; })
    steps |= StepBit(ComponentStep::DrawGui);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Step>; })
    steps |= StepBit(ComponentStep::PhysicsStep);
  return steps;
}

// Whether T overrides OnContactEnter, OnContactStay or OnContactExit, by the same rule.
template <class T>
constexpr bool HandlesContacts() {
  using Step = void (Component::*)(const Contact&);
  return !requires { requires std::is_same_v<decltype(&T::OnContactEnter), Step>; }
  || !requires { requires std::is_same_v<decltype(&T::OnContactStay), Step>; }
  || !requires { requires std::is_same_v<decltype(&T::OnContactExit), Step>; };
}
}  // namespace detail

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T on first use, under `name` or its C++ name ("Velkin::Pallimor::BoxTrigger").
  template <class T>
  static const TypeInfo& Of(std::string_view name = {});

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, const TypeInfo*> by_name_;
  std::unordered_map<std::type_index, const TypeInfo*> by_type_;
};

std::string DemangledName(const std::type_info& type);

template <class T>
concept Describable = requires(TypeDescription& t) {
  T::Describe(t);
};

// Attaches a component made by the registry (defined with GameObject), so this header needs only
// the declaration of GameObject.
Component* AttachRegistered(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type);

template <class T>
Component* AddComponentForRegistry(GameObject& object);

template <class T>
const TypeInfo& TypeRegistry::Of(std::string_view name) {
  static const TypeInfo& info = [&]() -> const TypeInfo& {
    if (const TypeInfo* existing = Global().Find(std::type_index(typeid(T)))) return *existing;
    auto created =
        std::make_unique<TypeInfo>(TypeInfo{name.empty() ? DemangledName(typeid(T)) : std::string(name),
                                            std::type_index(typeid(T)),
                                            nullptr,
                                            {}});
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      created->add = &AddComponentForRegistry<T>;
    }
    created->steps = detail::StepsOverriddenBy<T>();
    created->contacts = detail::HandlesContacts<T>();
    if constexpr (Describable<T>) T::Describe(created->description);
    return Global().Add(std::move(created));
  }();
  return info;
}

template <class T>
Component* AddComponentForRegistry(GameObject& object) {
  return AttachRegistered(object, std::make_unique<T>(), TypeRegistry::Of<T>());
}

}  // namespace engine

#define ENGINE_REGISTER_JOIN2(a, b) a##b
#define ENGINE_REGISTER_JOIN(a, b) ENGINE_REGISTER_JOIN2(a, b)
// Registers a component type at start-up so that documents can name it.
#define ENGINE_REGISTER(Type)                                                                               \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_REGISTER_JOIN(engine_registered_, __COUNTER__) = \
      ::engine::TypeRegistry::Of<Type>(#Type)
#define ENGINE_REGISTER_AS(Type, name)                                                                      \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_REGISTER_JOIN(engine_registered_, __COUNTER__) = \
      ::engine::TypeRegistry::Of<Type>(name)
