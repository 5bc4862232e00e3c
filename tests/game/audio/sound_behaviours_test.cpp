/*
 * Covers the components that play sounds on behalf of scene objects: one with its own source, one
 * triggered by enabling and one triggered by collision. Each test creates the manager first,
 * builds objects from JSON, then steps the scene and reads the voices, the shared effects source
 * or the component's own flag.
 */
#include "audio/impact_play_audio.h"
#include "audio/level_sound.h"
#include "audio/play_audio_collision.h"
#include "audio_fixture.h"
#include "platform/engine/layers.h"

namespace game::test {
namespace {

TEST_F(AudioFixture, LevelSoundReplacesWhatItsSourcePlaysUnlessEffectsAreOff) {
    SoundManager* m = MakeManager();
    engine::Object* level = Make(R"({"name": "Level", "components": [
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "LevelSound", "win": "Sounds/win", "lose": "Sounds/lose", "lose2": "Sounds/dialog_lose_1"}]})");
    scene->StartPending();
    auto* sound = level->GetComponent<LevelSound>();
    auto* source = level->GetComponent<audio::AudioSource>();
    sound->PlayWinSound();
    // Three frames move the win sound off its start, so a position below one frame afterwards can
    // only mean a restart.
    scene->RunFrames(3, FrameTime);
    sound->PlayLoseSound2();
    EXPECT_EQ(source->Clip(), Clip("Sounds/dialog_lose_1"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->PlaybackTime(), FrameTime);  // from its start, not where the win sound was
    // One-shots are subtracted, which leaves the level's source and the music. A win sound still
    // running beside the new clip would make it 3.
    EXPECT_EQ(audio::AudioDevice::Get().PlayingCount(scene.get()) - Effects(*m).OneShotsPlaying(), 2);  // + music

    // With effects off the request is dropped, so the source keeps the previous clip instead of
    // taking Sounds/lose.
    m->SetSoundEnable(false);
    sound->PlayLoseSound();
    EXPECT_EQ(source->Clip(), Clip("Sounds/dialog_lose_1"));
}

TEST_F(AudioFixture, ImpactSoundPlaysEachTimeTheObjectIsEnabled) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    engine::Object* fx =
        Make(R"({"name": "Fx", "components": [{"type": "ImpactPlayAudio", "soundPlay": "Sounds/arrow_hit"}]})");
    fx->SetActive(false);
    fx->SetActive(true);
    // One play came from creating the object already active and one from enabling it again; both
    // are still sounding.
    EXPECT_EQ(Effects(*m).OneShotsPlaying(), 2);
}

// A ball drops through floors one after another: first one off the mask, then two on it.
TEST_F(AudioFixture, CollisionSoundsOnceAndOnlyForLayersInItsMask) {
    SoundManager* m = MakeManager();
    scene->StartPending();
    // The layer is named in data, as every other layer field is.
    engine::Object* ball = Make(R"({"name": "Ball", "position": [0, 1], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25},
        {"type": "PlayAudioCollision", "_clip": "Sounds/arrow_hit", "_collisionLayer": "Ground"}]})");
    // Floors are 0.2 high and the ball's radius is 0.25, so it rests 0.1 + 0.25 = 0.35 above a
    // floor's centre.
    auto floorAt = [&](float y, const char* layer) {
        return Make(std::string(R"({"name": "Floor", "layer": ")") + layer + R"(", "position": [0, )" +
                    std::to_string(y) + R"(], "components": [{"type": "BoxCollider2D", "size": [4, 0.2]}]})");
    };
    engine::Object* other = floorAt(0, "Default");
    engine::Object* ground1 = floorAt(-2, "Ground");
    floorAt(-4, "Ground");
    auto* sound = ball->GetComponent<PlayAudioCollision>();

    scene->RunFor(1.0f, FrameTime);
    EXPECT_LT(ball->GetTransform().Position().y, 0.5f);  // resting on the first floor
    EXPECT_GT(ball->GetTransform().Position().y, 0.0f);
    EXPECT_FALSE(sound->IsPlay());
    EXPECT_EQ(Effects(*m).OneShotsPlaying(), 0);

    // Taking away the floor under the ball drops it onto the one at -2, its first contact with a
    // layer in the mask.
    other->SetActive(false);
    scene->RunFor(1.0f, FrameTime);
    EXPECT_TRUE(sound->IsPlay());
    // The running count of started sounds is kept, as a number of sounding voices would drop when
    // the first one ends and could hide a second.
    const long long afterFirst = Started();

    ground1->SetActive(false);
    scene->RunFor(1.0f, FrameTime);
    // Resting on the middle floor would give about -1.65 and on the last about -3.65, so -3
    // separates them.
    EXPECT_LT(ball->GetTransform().Position().y, -3.0f);  // it did reach the last floor
    EXPECT_EQ(Started(), afterFirst);
}

TEST_F(AudioFixture, ACollisionSoundNamingNoLayerSaysSoAndStaysSilent) {
    MakeManager();
    scene->StartPending();
    engine::Object* ball = Make(R"({"name": "Ball", "position": [0, 1], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25},
        {"type": "PlayAudioCollision", "_clip": "Sounds/arrow_hit", "_collisionLayer": "Grund"}]})");
    Make(R"({"name": "Floor", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [4, 0.2]}]})");
    // The message is expected before any frame has run, so the layer name is looked up at set-up
    // and not on contact.
    EXPECT_EQ(log.Count("AUDIO: PlayAudioCollision on Ball names no layer 'Grund'"), 1);
    scene->RunFor(1.0f, FrameTime);
    EXPECT_FALSE(ball->GetComponent<PlayAudioCollision>()->IsPlay());
}

}  // namespace
}  // namespace game::test
