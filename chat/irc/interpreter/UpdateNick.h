#pragma once

namespace chat {

struct IrcSession;
struct ParsedLine;

/// Follows a PART, QUIT or NICK in every conversation that knows its sender.
void UpdateNick(IrcSession& session, const ParsedLine& line);

} // namespace chat
