/*
 * Writes a ragdoll description as one XML document and reads it back. Writing builds a tree, saves
 * it as Latin-1 bytes and widens those bytes to a UTF-8 string; reading runs the same steps
 * backwards, so the two byte conversions must stay a matching pair. Numbers and records pass
 * through the small Put and Read overloads, which fix the attribute names on each side. A failure
 * in either direction ends in a warning and an empty result, never in a partly filled description.
 */
#include "characters/Ragdoll/XMLSerializer.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/Services.h"
#include "platform/codec/Xml.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"

namespace Ragdoll {
namespace {

// Thrown by the number readers below and caught in DeserializeObject, so it does not leave this
// code.
struct BadDocument {
  std::string reason;
};

// Silent when no services are installed; callers learn of the failure from the empty result.
void Warn(std::string_view what) {
  if (platform::Installed())
    platform::Current().Log().Warning(std::string("XMLSerializer: ") + std::string(what));
}

void Put(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name).set_value(value.c_str());
}

// Uses the round-trip form rather than the four-digit one of the vectors, so a mass or radius
// reads back as the same float.
void Put(pugi::xml_node node, const char* name, float value) {
  Put(node, name, platform::culture::FormatFloatRoundTrip(value));
}

void Put(pugi::xml_node node, const char* name, int value) {
  Put(node, name, platform::culture::FormatInt(value));
}

// A missing attribute leaves out at the default of its record; it is not an error.
void Read(pugi::xml_node node, const char* name, std::string& out) {
  if (auto a = node.attribute(name)) out = a.value();
}

// A missing attribute keeps the default, but one that is present and unreadable rejects the whole
// document.
void Read(pugi::xml_node node, const char* name, float& out) {
  auto a = node.attribute(name);
  if (!a) return;
  auto value = platform::culture::ParseFloat(a.value());
  if (!value) throw BadDocument{std::string("attribute ") + name + " is not a number"};
  out = *value;
}

void Read(pugi::xml_node node, const char* name, int& out) {
  auto a = node.attribute(name);
  if (!a) return;
  auto value = platform::culture::ParseInt32(a.value());
  if (!value) throw BadDocument{std::string("attribute ") + name + " is not a whole number"};
  out = *value;
}

// Each optional record becomes a child element only when it is present, which is how its absence
// survives the round trip. Names must match those in ReadJoint: a misspelled one would be read as
// missing and silently give the default.
void Write(pugi::xml_node parent, const RagdollJoint& joint) {
  pugi::xml_node node = parent.append_child("ragdollJoints");
  Put(node, "boneName", joint.boneName);
  if (const auto& j = joint.characterJointSettings) {
    pugi::xml_node n = node.append_child("characterJointSettings");
    Put(n, "connectedBody", j->connectedBody);
    Put(n, "anchor", j->anchor);
    Put(n, "axis", j->axis);
    Put(n, "connectedAnchor", j->connectedAnchor);
    Put(n, "swingAxis", j->swingAxis);
    Put(n, "lowTwistLimit_Limit", j->lowTwistLimit_Limit);
    Put(n, "lowTwistLimit_Bounciness", j->lowTwistLimit_Bounciness);
    Put(n, "highTwistLimit_Limit", j->highTwistLimit_Limit);
    Put(n, "highTwistLimit_Bounciness", j->highTwistLimit_Bounciness);
    Put(n, "swing1Limit_Limit", j->swing1Limit_Limit);
    Put(n, "swing1Limit_Bounciness", j->swing1Limit_Bounciness);
    Put(n, "swing2Limit_Limit", j->swing2Limit_Limit);
    Put(n, "swing2Limit_Bounciness", j->swing2Limit_Bounciness);
  }
  if (const auto& b = joint.boxColliderSettings) {
    pugi::xml_node n = node.append_child("boxColliderSettings");
    Put(n, "center", b->center);
    Put(n, "size", b->size);
  }
  if (const auto& s = joint.sphereColliderSettings) {
    pugi::xml_node n = node.append_child("sphereColliderSettings");
    Put(n, "center", s->center);
    Put(n, "radius", s->radius);
  }
  if (const auto& c = joint.capsuleColliderSettings) {
    pugi::xml_node n = node.append_child("capsuleColliderSettings");
    Put(n, "center", c->center);
    Put(n, "height", c->height);
    Put(n, "radius", c->radius);
    Put(n, "direction", c->direction);
  }
  if (const auto& r = joint.rigidbodySettings) {
    Put(node.append_child("rigidbodySettings"), "mass", r->mass);
  }
}

// A record exists as soon as its element does, even without attributes: an empty rigidbodySettings
// element gives a body record of mass 0, while no element gives no record.
RagdollJoint ReadJoint(pugi::xml_node node) {
  RagdollJoint joint;
  Read(node, "boneName", joint.boneName);
  if (auto n = node.child("characterJointSettings")) {
    CharacterJointSettings& j = joint.characterJointSettings.emplace();
    Read(n, "connectedBody", j.connectedBody);
    Read(n, "anchor", j.anchor);
    Read(n, "axis", j.axis);
    Read(n, "connectedAnchor", j.connectedAnchor);
    Read(n, "swingAxis", j.swingAxis);
    Read(n, "lowTwistLimit_Limit", j.lowTwistLimit_Limit);
    Read(n, "lowTwistLimit_Bounciness", j.lowTwistLimit_Bounciness);
    Read(n, "highTwistLimit_Limit", j.highTwistLimit_Limit);
    Read(n, "highTwistLimit_Bounciness", j.highTwistLimit_Bounciness);
    Read(n, "swing1Limit_Limit", j.swing1Limit_Limit);
    Read(n, "swing1Limit_Bounciness", j.swing1Limit_Bounciness);
    Read(n, "swing2Limit_Limit", j.swing2Limit_Limit);
    Read(n, "swing2Limit_Bounciness", j.swing2Limit_Bounciness);
  }
  if (auto n = node.child("boxColliderSettings")) {
    BoxColliderSettings& b = joint.boxColliderSettings.emplace();
    Read(n, "center", b.center);
    Read(n, "size", b.size);
  }
  if (auto n = node.child("sphereColliderSettings")) {
    SphereColliderSettings& s = joint.sphereColliderSettings.emplace();
    Read(n, "center", s.center);
    Read(n, "radius", s.radius);
  }
  if (auto n = node.child("capsuleColliderSettings")) {
    CapsuleColliderSettings& c = joint.capsuleColliderSettings.emplace();
    Read(n, "center", c.center);
    Read(n, "height", c.height);
    Read(n, "radius", c.radius);
    Read(n, "direction", c.direction);
  }
  if (auto n = node.child("rigidbodySettings")) {
    Read(n, "mass", joint.rigidbodySettings.emplace().mass);
  }
  return joint;
}

// Appends the UTF-8 form of one code point below 0x100.
void AppendLatin1(std::string& out, unsigned char byte) {
  // Below 0x80 the byte stands for itself; above, it is split over two bytes. 0xE9 gives 0xC0 | 3
  // = 0xC3 and 0x80 | 0x29 = 0xA9.
  if (byte < 0x80) {
    out += static_cast<char>(byte);
  } else {
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
  }
}

}  // namespace

// Treats each byte as one code point, so the result is valid UTF-8 of up to twice the length; the
// reserved size is only a starting point.
std::string XMLSerializer::ByteArrayToString(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) AppendLatin1(text, static_cast<unsigned char>(c));
  return text;
}

// Undoes ByteArrayToString by decoding each UTF-8 sequence to one byte. The output is never longer
// than the input.
std::string XMLSerializer::StringToByteArray(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as a
    // lone continuation byte.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // The length test comes first, so the loop does not read past the end when the text stops
    // inside a sequence.
    bool sound = length != 0 && i + length <= text.size();
    for (size_t k = 1; sound && k < length; ++k)
      sound = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    // A byte that starts no sound sequence is passed on unchanged and the scan resumes at the next
    // byte, so a bare Latin-1 0xE9 before a plain letter survives.
    if (!sound) {
      bytes += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The mask drops the length bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For 0xC3 0xA9 that leaves 3, and 3 << 6 | 0x29 is 0xE9 again.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // Only the low eight bits are kept, which is the whole code point for text made by
    // ByteArrayToString.
    bytes += static_cast<char>(code & 0xFF);
    i += length;
  }
  return bytes;
}

std::optional<std::string> XMLSerializer::SerializeObject(const Ragdoll& obj) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  // Names the encoding that save uses below; the two must agree for other XML readers to decode
  // the bytes.
  declaration.append_attribute("encoding").set_value("ISO-8859-1");
  pugi::xml_node root = document.append_child("Ragdoll");
  root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
  root.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
  for (const RagdollJoint& joint : obj.ragdollJoints) Write(root, joint);
  std::ostringstream out;
  // Raw format adds no indentation or line breaks between elements.
  document.save(out, "", pugi::format_raw, pugi::encoding_latin1);
  if (!out) {
    Warn("the description could not be written");
    return std::nullopt;
  }
  return ByteArrayToString(out.str());
}

std::optional<Ragdoll> XMLSerializer::DeserializeObject(std::string_view xml) {
  const std::string bytes = StringToByteArray(xml);
  pugi::xml_document document;
  // The encoding is given outright, matching the bytes made above, instead of being detected from
  // the content.
  const pugi::xml_parse_result parsed = document.load_buffer(
      bytes.data(), bytes.size(), platform::codec::kXmlParseOptions, pugi::encoding_latin1);
  if (!parsed) {
    Warn(std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  // A document without a root element has an empty name here and is refused too.
  if (std::string_view(root.name()) != "Ragdoll") {
    Warn(std::string("<") + root.name() + "> was not expected");
    return std::nullopt;
  }
  try {
    Ragdoll result;
    // Visits only elements of this name and keeps their order, so the root bone stays first.
    for (pugi::xml_node n = root.child("ragdollJoints"); n; n = n.next_sibling("ragdollJoints")) {
      result.ragdollJoints.push_back(ReadJoint(n));
    }
    return result;
  } catch (const BadDocument& bad) {
    // One bad number discards the joints already read.
    Warn(bad.reason);
    return std::nullopt;
  }
}

}  // namespace Ragdoll
