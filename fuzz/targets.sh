# The fuzz targets and where their seeds and dictionaries come from; sourced by fuzz/run.sh.
# A search starts from the target's regression inputs (fuzz/regressions/<name>/: small files made
# for it and the crash inputs found, which its test replays) and from the shipped assets it reads,
# copied when a run starts (nothing of them is duplicated in the tree). A dictionary is the static
# one in fuzz/dict/ plus, for the JSON formats, every quoted word of the assets it reads (keys, type
# names, field names).
#
# A new target: add its name to FUZZ_TARGETS, give it a few inputs in fuzz/regressions/<name>/ (its
# test fails on an empty folder), and write seeds_<name> (copy its asset seeds into the folder $1,
# or nothing) and words_<name> (print the asset files to take words from, or nothing).

FUZZ_TARGETS=(level_loader skeleton_reader json_record pointer_script remote_config ad_inhouse push_message ad_settings
  clip_check)

seeds_level_loader() { cp assets/levels/*.json assets/actors/*.json assets/objects/*.json "$1"/; }
words_level_loader() { ls assets/levels/*.json assets/actors/*.json assets/objects/*.json assets/scenes/*.json; }

seeds_skeleton_reader() { cp assets/skeletons/*.json tests/fixtures/anim/*.json "$1"/; }
words_skeleton_reader() { ls assets/skeletons/*.json; }

seeds_json_record() { cp assets/settings/*.json "$1"/; }
words_json_record() { :; }

seeds_pointer_script() { :; }
words_pointer_script() { :; }

seeds_remote_config() { cp assets/settings/remote_config.json "$1"/; }
words_remote_config() { :; }

seeds_ad_inhouse() { :; }
words_ad_inhouse() { :; }

seeds_push_message() { :; }
words_push_message() { :; }

seeds_ad_settings() { cp assets/settings/ad_networks.json "$1"/; }
words_ad_settings() { ls assets/settings/ad_networks.json; }

seeds_clip_check() { :; }
words_clip_check() { :; }
