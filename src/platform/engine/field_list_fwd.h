#pragma once
// The name of a designer field list, which is all a component's (or record's) header needs to
// declare `static void Fields(engine::FieldList<T>& f);`. The list is defined in its folder's
// fields unit (field_codec.h); keeping the codecs and the JSON library out of the headers keeps
// every other unit that includes them cheap to compile.

namespace engine {

template <class C>
class FieldList;

}  // namespace engine
