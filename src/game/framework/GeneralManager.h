/*
 * Gathers the canvas layers and the visuals of scene changes in one component, so that other code
 * reaches them through getters instead of searching for them. The class itself assigns none of the
 * handles; they are declared as engine fields. What code can set is the animation speed, through
 * Setup. Callers get raw pointers and must test them for null before use.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
// Names are enough for the pointers and handles below; a caller that uses what a getter returns
// has to include that type's own header.
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace peelbox {

class SceneTransitionController;
class UnscaledAnimation;

/// Holds what is drawn across scene loads: the main canvas with its layers, the scene shield and the curtain.
/// Any of them may be null.
class GeneralManager : public engine::Component {
public:
    // The value is stored as it comes, without a range check, and code that has already read the
    // speed keeps its old copy.
    void Setup(float animationSpeed) { _animationSpeed = animationSpeed; }

    /// Clears the screen while no scene's camera does.
    engine::Camera* BackgroundCamera() const { return _backgroundCamera; }
    engine::Canvas* MainCanvas() const { return _mainCanvas; }
    UnscaledAnimation* SceneShield() const { return _sceneShield; }
    SceneTransitionController* TransitionScreen() const { return _transitionScreen; }
    /// Of the shields' clips.
    float AnimationSpeed() const { return _animationSpeed; }

    engine::RectTransform* HomeContainer() const { return _homeContainer; }
    engine::RectTransform* BottomNavigationContainer() const { return _bottomNavigationContainer; }
    engine::RectTransform* ScreenContainer() const { return _screenContainer; }
    engine::RectTransform* TopContainer() const { return _topContainer; }
    engine::RectTransform* ScreenLoadingContainer() const { return _screenLoadingContainer; }
    engine::RectTransform* TopShieldContainer() const { return _topShieldContainer; }
    engine::RectTransform* SceneLoadingContainer() const { return _sceneLoadingContainer; }

private:
    void OnWake() override;

    engine::Handle<engine::Camera> _backgroundCamera;
    engine::Handle<engine::Canvas> _mainCanvas;
    engine::Handle<UnscaledAnimation> _sceneShield;
    engine::Handle<SceneTransitionController> _transitionScreen;
    engine::Handle<engine::RectTransform> _homeContainer;
    engine::Handle<engine::RectTransform> _bottomNavigationContainer;
    engine::Handle<engine::RectTransform> _screenContainer;
    engine::Handle<engine::RectTransform> _topContainer;
    engine::Handle<engine::RectTransform> _screenLoadingContainer;
    engine::Handle<engine::RectTransform> _topShieldContainer;
    engine::Handle<engine::RectTransform> _sceneLoadingContainer;
    float _animationSpeed = 1;

    // This list is kept by hand, so a new field has to be named here as well as declared above.
    ENGINE_FIELDS(GeneralManager, Component, _backgroundCamera, _mainCanvas, _sceneShield, _transitionScreen,
                  _homeContainer, _bottomNavigationContainer, _screenContainer, _topContainer, _screenLoadingContainer,
                  _topShieldContainer, _sceneLoadingContainer, _animationSpeed)
};

} // namespace peelbox
