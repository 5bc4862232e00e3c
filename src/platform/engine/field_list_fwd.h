#pragma once
// The name of a designer field list: all a component's (or record's) header needs to declare
// `static void Fields(engine::FieldList<T>& f);`. The list is defined in the folder's fields unit
// (actor_fields.cpp, component_fields.cpp, ...), which includes field_codec.h; so the codecs and
// the JSON library stay out of the headers, and out of every unit that includes one.

namespace engine {

template <class C>
class FieldList;

}  // namespace engine
