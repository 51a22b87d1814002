#pragma once

namespace chat {

/// The category of a chat line, which gives it a colour and a font. Theme files hold the numbers.
enum class TextType {
    Normal,
    Your,
    Operator,
    Voice,
    ServerNotice,
    ChannelNotice,
    Action,
    Mode,
    Notify,
    Topic,
    Wallop,
    Join,
    Part,
    Highlight,
    Kick,
    Nick,
    Service,
    Invite,
    Info,
    Info2,
};

constexpr int kTextTypes = 20;

} // namespace chat
