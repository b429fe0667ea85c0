/*
 * Signs the player in to the game server with one GET request and announces success through a
 * named event. Login runs as a routine: it takes the profile from SocialManager, has LoginAddress
 * build the escaped query, waits for the reply and gives it to ParseReply. Every early co_return
 * leaves the event unraised, and the parsed pairs are only counted for the log.
 */
#include "analytics/NetworkApi.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "analytics/SocialManager.h"
#include "platform/Services.h"
#include "platform/codec/Md5.h"
#include "platform/net/LoggedAddress.h"

ENGINE_REGISTER(NetworkApi);

namespace {
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

// The parts are views into `text`, so they must not outlive it. With '&', "a=1&&b=2" gives "a=1"
// from 0 to 3, skips the empty part at 4, then takes "b=2" from 5, where no separator is found and
// the end becomes the size, 8. Start is then 9 and the loop stops.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}
}  // namespace

void NetworkApi::Describe(engine::TypeDescription& t) {
  t.Field("protocol", &NetworkApi::protocol);
  t.Field("serverUrl", &NetworkApi::serverUrl);
  t.Field("avatarUrl", &NetworkApi::avatarUrl);
  t.Field("actionsUrl", &NetworkApi::actionsUrl);
  t.Field("timeoutSeconds", &NetworkApi::timeoutSeconds);
}

void NetworkApi::OnBegin() {
  TakeInstance();
  KeepAcrossScenes(gameObject());
  // A host set beforehand wins over the setting. If both are empty, LoginAddress returns nothing
  // and Login sends no request.
  if (host.empty()) host = platform::Current().Settings().Get("gameServerHost");
}

void NetworkApi::OnRemove() { ReleaseInstance(); }

std::string NetworkApi::Escape(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : value) {
    // The unsigned value keeps bytes from 0x80 up positive, so the shift below yields a valid
    // index into kHex. A UTF-8 "é" (C3 A9) becomes "%C3%A9". A literal "+" is reserved and becomes
    // "%2B", which keeps it distinct from a blank.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      out += '+';
    } else if (byte < 0x20 || byte >= 0x7F || kReserved.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> NetworkApi::LoginAddress(const std::string& userId, const std::string& lastName,
                                                    const std::string& firstName,
                                                    const std::string& photo) const {
  // The request carries the player's id, names and photo: over TLS only.
  if (protocol != "https" || host.empty()) return std::nullopt;
  return protocol + "://" + host + "/" + serverUrl + "?method=login&user_id=" + Escape(userId) +
         "&lastname=" + Escape(lastName) + "&firstname=" + Escape(firstName) + "&photo=" + Escape(photo);
}

std::optional<std::map<std::string, std::string>> NetworkApi::ParseReply(std::string_view reply) {
  std::map<std::string, std::string> pairs;
  for (const auto part : SplitDroppingEmpty(reply, '&')) {
    const auto pieces = SplitDroppingEmpty(part, '=');
    // "a=" splits into one piece and rejects the whole reply, while "a=1=2" passes as a=1 with the
    // third piece ignored. A repeated key fails at the emplace below.
    if (pieces.size() < 2) return std::nullopt;
    if (!pairs.emplace(std::string(pieces[0]), std::string(pieces[1])).second) return std::nullopt;
  }
  return pairs;
}

std::string NetworkApi::GetHashMd5(std::string_view strToEncrypt) {
  return platform::codec::Md5Hex(strToEncrypt);
}

engine::Routine NetworkApi::Login(std::string userId) {
  platform::DevLog("NetworkApi: login");
  const SocialManager* social = SocialManager::Instance();
  // This raw pointer is read only before the wait. SocialManager may replace the stored profile
  // while the request is open, so don't use it after the co_await.
  const SocialData* profile = social ? social->Profile(userId) : nullptr;
  if (profile == nullptr) co_return;
  const auto address = LoginAddress(userId, profile->LastName, profile->FirstName, profile->Photo);
  if (!address) {
    platform::DevLog(protocol != "https"
                         ? "NetworkApi: the game server is reached over https only; nothing sent"
                         : "NetworkApi: no game server host is set; nothing sent");
    co_return;
  }
  const std::string where = platform::LoggedAddress(*address);
  platform::DevLog("NetworkApi: GET " + where);
  platform::HttpOptions options;
  options.httpsOnly = true;
  options.maxBytes = kMaxReplyBytes;
  options.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(timeoutSeconds * 1000));
  auto request = platform::Current().Http().GetText(*address, options);
  auto done = [request] { return request->Done(); };
  co_await engine::WaitUntil{done};
  if (!request->Succeeded()) {
    platform::DevLog("NetworkApi: login at " + where + " failed: " + request->Error());
    co_return;
  }
  const std::string& reply = request->Text();
  if (reply.empty()) {
    platform::DevLog("NetworkApi: login at " + where + ": server error (empty reply)");
    co_return;
  }
  // This has to come before ParseReply: "block" holds no '=' and would otherwise be logged as a
  // malformed reply.
  if (reply == "block") {
    platform::DevLog("NetworkApi: login at " + where + ": error_block");
    co_return;
  }
  const auto pairs = ParseReply(reply);
  if (!pairs) {
    platform::DevLog("NetworkApi: login at " + where + ": malformed reply");
    co_return;
  }
  platform::DevLog("NetworkApi: login at " + where + " succeeded with " + std::to_string(pairs->size()) +
                   " pairs");
  platform::Current().Events().TriggerEvent("FacebookLogInSuccess");
}
