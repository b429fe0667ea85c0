#pragma once
// The game web-server client: logs the signed-in player in with a GET of
//   https://<host>/api/index2.php?method=login&user_id=..&lastname=..&firstname=..&photo=..
// (values escaped, the host from the service settings' `gameServerHost`; nothing is sent while
// it is empty). The reply is plain text: empty (a server error), "block" (blocked), or pairs
// "a=1&b=2"; well-formed pairs raise "FacebookLogInSuccess". Log lines name host, path, outcome
// and the number of pairs, never the query or the reply.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class NetworkApi : public engine::SingleInstance<NetworkApi> {
 public:
  static constexpr std::int64_t kMaxReplyBytes = 16 * 1024;

  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnRemove() override;

  // The login for the signed-in player (`userId` is `SocialManager.UserId`).
  engine::Routine Login(std::string userId);
  // The request's address; nothing when the protocol is not https or no host is set.
  std::optional<std::string> LoginAddress(const std::string& userId, const std::string& lastName,
                                          const std::string& firstName, const std::string& photo) const;

  // The engine's URL escaping: a blank as "+"; bytes outside printable ASCII and the characters
  // @&;:<>=?"'/\!#%+$,{}|^[]` as "%" and two upper-case hexadecimal digits.
  static std::string Escape(std::string_view value);
  // The pairs of a reply, or nothing when a part has no key and value or a key repeats.
  static std::optional<std::map<std::string, std::string>> ParseReply(std::string_view reply);
  // 32 lower-case hexadecimal digits of the text's MD5.
  static std::string GetHashMd5(std::string_view strToEncrypt);

  std::string protocol = "https";
  std::string host;  // default: the service settings' gameServerHost
  std::string serverUrl = "api/index2.php";
  std::string avatarUrl = "images/avatar";
  std::string actionsUrl = "images/actions";
  float timeoutSeconds = 15;
};
