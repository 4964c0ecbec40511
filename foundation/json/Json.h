#pragma once

// The JSON document model: tokens (JToken and its kinds), objects and arrays, the text reader and
// writer. The object mapper is in "foundation/json/JsonMapper.h".
#include "foundation/json/IToJson.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JCollection.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"

// Usage
//
//   using namespace foundation::json;
//
//   // Outside data (configuration, server replies, host messages): parse leniently, read with
//   // Opt... and defaults. A missing member is a JNone, never an empty pointer.
//   JObjectPtr reply = JObject::OptParse(text);             // empty object on bad text
//   int code = reply->OptMemberInt("code", -1);
//   std::string message = reply->OptMemberString("msg", "");
//   JTokenPtr name = reply->Get("data.user.name");          // dotted path, never throws
//   if (name->IsValid()) Show(name->AsString());
//   for (const JTokenPtr& item : *reply->OptMemberArray("items")) Use(item->OptMemberInt("id", 0));
//   for (const auto& [key, value] : *reply) Log(key + "=" + value->ToString());
//
//   // Building and writing:
//   JObjectPtr order = JObject::Make();
//   order->Add("id", "A-17");
//   order->Add("amount", 600);
//   order->Add("tags", std::vector<std::string>{"new", "gift"});
//   std::string wire = order->ToString();                  // {"id":"A-17","amount":600,...}
//   std::string shown = order->ToFormatString();           // tab-indented
//
//   // Layering configuration: later layers win, objects merge member by member.
//   JObjectPtr config = JObject::OptParse(defaults);
//   config->Merge(*JObject::OptParse(serverLayer));
//
// Rules worth knowing:
// - Tokens live in std::shared_ptr; one token may sit in several containers. An object writes,
//   copies and merges its members under its own keys; Name() is the key a token was last stored
//   under (or, for a JNone, the name asked for).
// - As... throws JInvalidTypeException on the wrong kind (a programming error); Get... gives an
//   empty optional or pointer; Opt... gives the default, and also reads numbers and bools held as
//   text ("5" reads as 5 through OptInt, never through AsInt).
// - Numbers read from text: integers as JInt, then JLong, then JDouble when too long; fractions
//   as JFloat when a float holds them to the digits written (2.5, 0.1), else JDouble. Number text
//   is locale-free both ways; NaN and infinities are written as null.
// - JToken::Parse and JObject::Parse throw JsonException on malformed text; OptParse never throws.
