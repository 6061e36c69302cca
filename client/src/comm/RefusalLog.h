// RefusalLog - the log line of an answer that the server refused, written
// where the refusal is shown to the user, so that every refusal a prompt
// shows can be found in the log afterwards.
//
// LogRefusal(code, message) writes at error level
//   "<key> refused: return code <code>, message <message>"
//   <key>      the command key of the request just answered: the request
//              header's commandKey, trimmed (requests run one at a time on
//              the user-interface thread, so it is the key of the answer
//              being checked);
//   <code>     the answer's return code, trimmed of blanks;
//   <message>  the server's text as it came (GBK), trimmed of blanks; an
//              empty message reads "(none)".
// Server messages carry no password, digest or key; callers never pass
// request fields here.
//
// RefusalText(code, message): LogRefusal, and the text the prompt shows: the
// server's message, or the return code when the message is empty, so that a
// prompt of a refusal is never blank.
//
// Threading: user-interface thread (the request header lives there); the
// logger itself may be called from any thread.
#pragma once

#include <string>

void LogRefusal(const std::string& code, const std::string& message);
std::string RefusalText(const std::string& code, const std::string& message);
