# The fuzz targets and where their seeds and dictionaries come from; sourced by fuzz/run.sh.
# Seeds are copied from the shipped assets when a run starts (nothing is duplicated in the tree);
# a dictionary is the static one in fuzz/dict/ plus, for the JSON formats, every quoted word of
# the assets it reads (keys, type names, field names).
#
# A new target: add its name to FUZZ_TARGETS and write seeds_<name> (copy or make its seeds into
# the folder $1) and words_<name> (print the asset files to take words from, or nothing).

FUZZ_TARGETS=(level_loader skeleton_reader json_record pointer_script remote_config ad_inhouse)

seeds_level_loader() { cp assets/levels/*.json assets/actors/*.json assets/objects/*.json "$1"/; }
words_level_loader() { ls assets/levels/*.json assets/actors/*.json assets/objects/*.json assets/scenes/*.json; }

seeds_skeleton_reader() { cp assets/skeletons/*.json tests/fixtures/anim/*.json "$1"/; }
words_skeleton_reader() { ls assets/skeletons/*.json; }

seeds_json_record() {
  cp assets/settings/*.json "$1"/
  printf '%s' '{"flag":true,"count":3,"big":-9000000000,"small":200,"ratio":0.1,"precise":1e-300,"name":"Ada"}' >"$1/record_full"
  printf '%s' '{"ratio":null,"name":"\u00e9\ud83d\ude00","count":-2147483648}' >"$1/record_edges"
  printf '%s' '{}' >"$1/record_empty"
}
words_json_record() { :; }

seeds_pointer_script() {
  printf '# aim and shoot\n0.5 press 1 2\n\n0.6 move 1.5 -2\n0.7 release 1.5 -2\n' >"$1/shot"
  printf '0 press 0 0\n0.016 move -3.25 7.5\n0.016 move 1e-3 -0\n2.5 release 4 4\n' >"$1/drag"
}
words_pointer_script() { :; }

seeds_remote_config() { cp fuzz/corpus/remote_config/* assets/settings/remote_config.json "$1"/; }
words_remote_config() { :; }

seeds_ad_inhouse() { cp fuzz/corpus/ad_inhouse/* "$1"/; }
words_ad_inhouse() { :; }
