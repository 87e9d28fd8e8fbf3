/*
 * Gives callers a fresh, empty engine scene on each call.
 */
#include "GameScene.h"

#include "Engine/Scene/Scene.h"

engine::Scene* GameScene::scene() {
    return engine::Scene::create();
}
